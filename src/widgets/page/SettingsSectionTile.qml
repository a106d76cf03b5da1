import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// A row of a menu page: a badge, a title with an optional subtitle, and its children at the trailing end.
PressableWidget {
    id: root

    default property alias trailing: end.data
    property alias icon: glyph.name
    property alias subtitle: detail.text

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + 8
    pressedScale: 0.99

    RowLayout {
        id: row

        anchors { fill: parent; margins: 4 }
        spacing: 12

        Rectangle {
            implicitWidth: 36
            implicitHeight: 36
            radius: 10
            color: Qt.alpha(AppColors.amber, 0.16)
            border.color: Qt.alpha(AppColors.amber, 0.45)

            Icon {
                id: glyph

                anchors.centerIn: parent
            }
        }

        Column {
            Layout.fillWidth: true

            ScaledText {
                width: parent.width
                text: root.label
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

            Layout.fillWidth: false
            spacing: 6
        }
    }
}
