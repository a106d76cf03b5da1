import QtQuick
import QtQuick.Layouts
import Hokm.Table
import Hokm.Widgets

// Covers its parent with the choice of trump for as long as the player has it.
Loader {
    id: root

    required property TrumpPickerViewModel vm

    anchors.fill: parent
    active: vm?.open ?? false

    sourceComponent: Rectangle {
        objectName: "trumpPicker"
        color: AppColors.shadowSoft(0.05)
        LayoutMirroring.enabled: Lang.rtl
        LayoutMirroring.childrenInherit: true

        PointerBarrier {}

        ConstrainedDialogChild {
            maxWidth: 380
            sideMargin: 48

            LevelBevelPanel {
                accent: root.vm.accent
                borderColor: AppColors.deepGold
                lightColor: AppColors.ivory
                fill: AppColors.trumpPickerGround

                TrumpPickerTitle {
                    Layout.fillWidth: true
                    Layout.topMargin: 4

                    Ring {
                        anchors { left: parent.left; leftMargin: -2; verticalCenter: parent.verticalCenter }
                        width: 30
                        height: 30
                        visible: root.vm.secondsLeft >= 0
                        fraction: root.vm.fractionLeft
                        strokeWidth: 2.2
                        color: Qt.alpha(root.vm.accent, 0.92)
                        trackColor: AppColors.white(0.14)

                        ScaledText {
                            anchors.centerIn: parent
                            text: root.vm.secondsLeft
                            size: 11
                            weight: Font.Bold
                            color: AppColors.white(0.88)
                        }
                    }
                }

                Paragraph {
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    visible: root.vm.linkIsWeak
                    horizontalAlignment: Text.AlignHCenter
                    text: CommonTexts.weakLink
                    size: 12
                    weight: Font.Bold
                    color: AppColors.ivory
                }

                TrumpPickerHandFan {
                    Layout.fillWidth: true
                    Layout.topMargin: 14
                    visible: root.vm.cardIds.length > 0
                    vm: root.vm
                }

                ButtonRow {
                    Layout.topMargin: 14
                    spacing: 8

                    TrumpSuitButton { vm: root.vm; position: 0; suit: "clubs" }
                    TrumpSuitButton { vm: root.vm; position: 1; suit: "diamonds" }
                    TrumpSuitButton { vm: root.vm; position: 2; suit: "spades" }
                    TrumpSuitButton { vm: root.vm; position: 3; suit: "hearts" }
                }

                ScaledText {
                    Layout.fillWidth: true
                    Layout.topMargin: 14
                    text: root.vm.slamCaption
                    size: 11
                    weight: Font.DemiBold
                    color: AppColors.white(root.vm.canSlam ? 0.78 : 0.5)
                }

                LevelTintButton {
                    objectName: "slamTable"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 6
                    implicitHeight: 34
                    enabled: root.vm.canSlam
                    label: Lang.pick({ fa: "برزدن", en: "Slam table", ar: "ضرب الطاولة", tr: "Masaya vur" })
                    asset: "assets/images/icons/as.png"
                    accent: root.vm.accent
                    lightColor: root.vm.lightColor
                    onTapped: root.vm.slam()
                }
            }
        }
    }
}
