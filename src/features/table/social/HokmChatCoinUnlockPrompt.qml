import QtQuick
import QtQuick.Layouts
import Hokm.Table
import Hokm.Widgets

// Dims a picker's locked choices, and offers them for coins or with VIP.
Rectangle {
    id: root

    required property ChatPickerViewModel vm
    required property int cost
    property alias title: heading.text
    property alias subtitle: detail.text

    objectName: "chatUnlockPrompt"
    implicitHeight: column.implicitHeight + 24
    visible: vm.locked
    radius: 12
    color: AppColors.shadowSoft(0.56)

    PointerBarrier {}

    // Keeps the words legible over bright pictures.
    Surface {
        anchors.centerIn: parent
        width: Math.min(root.width - 60, detail.implicitWidth)
        height: column.height - 30
        radius: 24
        shadows: [Paint.shadow(AppColors.shadowSoft(0.85), 20, 0, 0, 8)]
    }

    ColumnLayout {
        id: column

        anchors.centerIn: parent
        width: root.width - 24
        spacing: 0

        CurrencyIcon {
            Layout.alignment: Qt.AlignHCenter
            size: 42
        }

        ScaledText {
            id: heading

            Layout.fillWidth: true
            Layout.topMargin: 10
            size: 14
            color: AppColors.paleGold
        }

        ScaledText {
            id: detail

            Layout.fillWidth: true
            Layout.topMargin: 6
            size: 11
            weight: Font.DemiBold
        }

        PressableWidget {
            id: buy

            objectName: "unlockChat"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            implicitWidth: price.implicitWidth + 36
            implicitHeight: 36
            enabled: !root.vm.unlocking
            label: `فعال‌سازی با ${root.cost} سکه`
            pressedScale: 0.86
            clickSound: false
            onTapped: root.vm.unlock()

            ToggleSurface {
                anchors.fill: parent
                radius: 12
                selected: true
            }

            ScaledText {
                id: price

                anchors.centerIn: parent
                visible: !root.vm.unlocking
                text: buy.label
                size: 13
                color: AppColors.paleGold
            }

            Spinner {
                anchors.centerIn: parent
                width: 18
                height: 18
                visible: root.vm.unlocking
            }
        }

        PressableWidget {
            id: vipLink

            objectName: "chatVipLink"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            implicitWidth: link.implicitWidth
            implicitHeight: link.implicitHeight
            label: "یا اشتراک VIP (رایگان)"
            clickSound: false
            onTapped: root.vm.showVip()

            AppText {
                id: link

                text: vipLink.label
                size: 11
                weight: Font.Bold
                font.underline: true
                color: AppColors.vipGold
            }
        }
    }
}
