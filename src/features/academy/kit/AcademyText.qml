import QtQuick
import QtQuick.Layouts
import Hokm.Academy
import Hokm.Widgets

// A paragraph of a column; it takes no room while it is empty.
Paragraph {
    property bool centred: false

    Layout.fillWidth: true
    visible: text !== ""
    horizontalAlignment: centred ? Text.AlignHCenter : Text.AlignLeft
    leading: 1.75
    color: AcademyColors.body
}
