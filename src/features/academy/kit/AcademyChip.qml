import QtQuick
import Hokm.Academy
import Hokm.Widgets

// An icon and a label in one colour, on a rounded ground.
Rectangle {
    id: root

    property alias icon: glyph.name
    property alias text: caption.text
    property alias size: caption.size
    // A suit symbol drawn after the text.
    property alias suit: mark.symbol
    property color ink: AcademyColors.secondary
    property real padding: 8

    implicitWidth: row.implicitWidth + 2 * padding
    implicitHeight: caption.implicitHeight + padding + 2
    radius: 8
    color: Qt.alpha(ink, 0.1)

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 4

        Icon {
            id: glyph

            anchors.verticalCenter: parent.verticalCenter
            visible: name !== ""
            size: caption.size + 3
            color: root.ink
        }

        ScaledText {
            id: caption

            anchors.verticalCenter: parent.verticalCenter
            size: 10
            weight: Font.Bold
            color: root.ink
        }

        SuitMark {
            id: mark

            anchors.verticalCenter: parent.verticalCenter
            size: caption.size + 3
        }
    }
}
