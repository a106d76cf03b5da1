import QtQuick
import QtQuick.Layouts
import Hokm.Support
import Hokm.Widgets

PressableWidget {
    id: root

    required property string subject
    required property string tagLabel
    required property int status
    required property int unread
    required property string updated

    objectName: "conversation"
    implicitHeight: content.implicitHeight + 24
    label: subject
    pressedScale: 0.99

    SupportCard {
        anchors.fill: parent
        prominent: root.unread > 0
    }

    ColumnLayout {
        id: content

        anchors { fill: parent; margins: 12 }
        spacing: 8

        RowLayout {
            spacing: 6

            ScaledText {
                Layout.fillWidth: true
                text: root.subject
                alignment: Text.AlignLeft
                maxLines: 2
                color: AppColors.paleGold
            }

            SupportUnreadBadge { count: root.unread }
            SupportRowChevron {}
        }

        RowLayout {
            spacing: 8

            SupportTagChip { text: root.tagLabel }
            SupportStatusChip { status: root.status }

            AppText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                text: root.updated
                size: 9
                weight: Font.Medium
                color: Qt.alpha(AppColors.sand, 0.7)
            }
        }
    }
}
