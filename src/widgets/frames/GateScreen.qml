import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// A screen that keeps the player out, with the reason and one thing to do about it.
Item {
    id: root

    // Further rows, under the button.
    default property alias content: notice.data
    property alias noticeShown: notice.visible
    property alias icon: glyph.name
    property alias title: heading.text
    property alias message: reason.text
    property alias detail: footnote.text
    property alias actionLabel: action.label
    property alias busy: action.busy

    signal actionClicked

    ScreenBackground {}
    PointerBarrier {}

    Rectangle {
        anchors.fill: parent
        color: AppColors.shadowSoft(0.6)
    }

    ColumnLayout {
        id: notice

        anchors.centerIn: parent
        width: Math.min(360, root.width - 56)
        spacing: 0

        Icon {
            id: glyph

            Layout.alignment: Qt.AlignHCenter
            size: 72
            color: AppColors.vipGold
        }

        GoldGradientText {
            id: heading

            Layout.fillWidth: true
            Layout.topMargin: 24
            size: 24
        }

        Paragraph {
            id: reason

            Layout.fillWidth: true
            Layout.topMargin: 16
            horizontalAlignment: Text.AlignHCenter
            size: 14
        }

        Paragraph {
            id: footnote

            Layout.fillWidth: true
            Layout.topMargin: 10
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
            color: AppColors.sand
        }

        AppButton {
            id: action

            objectName: "gateAction"
            Layout.fillWidth: true
            Layout.topMargin: 32
            onClicked: root.actionClicked()
        }
    }
}
