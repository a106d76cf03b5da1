import QtQuick
import QtQuick.Layouts
import Hokm.Table
import Hokm.Widgets

ConstrainedDialogChild {
    id: root

    required property HokmThreePlayerRulesViewModel vm

    component ChallengeLine: Paragraph {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        color: AppColors.challengeGold
    }

    maxWidth: 320
    sideMargin: 40

    LevelBevelPanel {
        objectName: "rulesDialog"
        accent: root.vm.accent
        lightColor: root.vm.lightColor
        fill: Paint.diagonal([Paint.mix(root.vm.panelColor, accent, 0.12), Qt.darker(root.vm.panelColor, 1.4)])
        spacing: 14

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            spacing: 8

            Icon {
                name: "info_outline"
                color: root.vm.accent
            }

            ScaledText {
                Layout.maximumWidth: 240
                text: root.vm.title
                size: 16
                weight: Font.Bold
                color: AppColors.brightInk
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: rules.implicitHeight + 24
            radius: 12
            color: AppColors.shadowSoft(0.32)
            border.color: AppColors.white(0.08)

            ColumnLayout {
                id: rules

                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                spacing: 10

                ChallengeLine {
                    visible: root.vm.isChallenge
                    size: 14
                    weight: Font.Bold
                    color: AppColors.brightInk
                    text: Lang.pick({
                        fa: "چالش واقعی در ۳ دست بازی",
                        en: "A real challenge in a 3-hand game",
                        ar: "تحدٍّ حقيقي في 3 جولات",
                        tr: "3 elde gerçek bir meydan okuma"
                    })
                }

                Repeater {
                    model: root.vm.rules

                    Paragraph {
                        required property string modelData

                        Layout.fillWidth: true
                        leftPadding: Lang.rtl ? 0 : 14
                        rightPadding: Lang.rtl ? 14 : 0
                        text: modelData
                        size: 13.5
                        color: AppColors.rulesText

                        Rectangle {
                            anchors { left: parent.left; top: parent.top; topMargin: 7 }
                            width: 6
                            height: 6
                            radius: 3
                            color: root.vm.accent
                        }
                    }
                }

                ChallengeLine {
                    visible: root.vm.isChallenge
                    text: Lang.pick({
                        fa: "(مدعیان حکم را به ولتوران حکم و سطح بی‌رقیب دعوت کنید)",
                        en: "(Invite Hokm contenders to Quendals of Hokm and the Unrivaled level)",
                        ar: "(ادعُ مدّعي الحكم إلى فرتان الحكم ومستوى لا يُقهر)",
                        tr: "(Hokm iddiacılarını Hokm Karvinleri ve Rakipsiz seviyeye davet edin)"
                    })
                }

                ChallengeLine {
                    visible: root.vm.isChallenge
                    weight: Font.Black
                    text: Lang.pick({
                        fa: "اینجا میدان رقابت هست",
                        en: "This is the arena of competition",
                        ar: "هنا ميدان المنافسة",
                        tr: "Burası rekabet meydanıdır"
                    })
                }
            }
        }

        LevelTintButton {
            objectName: "gotIt"
            Layout.fillWidth: true
            label: CommonTexts.gotIt
            accent: root.vm.accent
            lightColor: root.vm.lightColor
            onTapped: root.vm.close()
        }
    }
}
