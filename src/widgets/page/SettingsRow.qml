import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// A line of a menu page: a badge, a title with an optional subtitle, and its children at the trailing end.
RowLayout {
    id: root

    default property alias trailing: end.data
    // The badge shows one of the two.
    property alias icon: glyph.name
    property alias asset: picture.asset
    // Without one, the children take the whole line.
    property alias title: heading.text
    property alias subtitle: detail.text

    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.minimumHeight: 52
    spacing: 12

    Rectangle {
        implicitWidth: 40
        implicitHeight: 40
        radius: 10
        color: Qt.alpha(AppColors.amber, 0.16)
        border.color: Qt.alpha(AppColors.amber, 0.45)

        Icon {
            id: glyph

            anchors.centerIn: parent
        }

        Picture {
            id: picture

            anchors { fill: parent; margins: 5 }
        }
    }

    Column {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        visible: root.title !== ""

        ScaledText {
            id: heading

            width: parent.width
            alignment: Text.AlignLeft
            size: 13
            color: AppColors.paleGold
        }

        Paragraph {
            id: detail

            width: parent.width
            visible: text !== ""
            size: 12
            color: Qt.alpha(AppColors.sand, 0.85)
        }
    }

    RowLayout {
        id: end

        Layout.fillWidth: root.title === ""
        spacing: 8
    }
}
