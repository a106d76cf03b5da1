import QtQuick
import QtQuick.Layouts
import Hokm.Academy
import Hokm.Widgets

// An icon before a heading, both in one colour.
RowLayout {
    id: root

    property alias icon: glyph.name
    property alias text: heading.text
    property alias size: heading.size
    property alias color: heading.color

    spacing: 8

    Icon {
        id: glyph

        visible: name !== ""
        size: 18
        color: root.color
    }

    AcademyTitle {
        id: heading

        size: 12.5
    }
}
