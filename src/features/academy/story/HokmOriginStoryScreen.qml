import QtQuick
import QtQuick.Layouts
import Hokm.Academy
import Hokm.Widgets

PanelPage {
    id: root

    required property OriginStoryViewModel vm

    objectName: "originStory"
    title: Lang.pick({ en: "The Story of Hokm", tr: "Hokm'un Hikâyesi", fa: "داستان حکم", ar: "قصة الحكم" })
    scrollable: false

    ReadingArea {
        id: story

        AcademyPanel {
            Layout.bottomMargin: 6
            padding: 18

            AcademyTitle { centred: true; size: 21; text: root.title }
            AcademyNote { centred: true; text: root.vm.text("subtitle") }
            AcademyText { leading: 1.95; text: root.vm.text("opening") }

            AcademyPanel {
                radius: 14
                color: AcademyColors.gold(0.1)

                AcademyTitle { centred: true; size: 19; text: root.vm.text("question") }

                Row {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 10

                    Repeater {
                        model: ["♠", "♥", "♦", "♣"]

                        StoryCircle {
                            required property string modelData

                            text: modelData
                            ink: "♥♦".includes(modelData) ? AcademyColors.redSuit : AcademyColors.paleSuit
                            color: AppColors.shadowSoft(0.35)
                        }
                    }
                }
            }

            StoryParagraphs { model: root.vm.lines("introduction") }
        }

        Repeater {
            id: chapters

            model: root.vm.chapters

            RevealOnScroll {
                id: entry

                required property int index
                required property var modelData

                viewBottom: story.viewBottom

                OriginChapterView {
                    vm: root.vm
                    chapter: entry.modelData
                    number: entry.index + 1
                    last: number === chapters.count
                }
            }
        }

        RevealOnScroll {
            viewBottom: story.viewBottom

            AcademyPanel {
                padding: 18
                radius: 16
                color: AcademyColors.gold(0.16)
                border.color: AppColors.honey

                StoryCircle {
                    Layout.alignment: Qt.AlignHCenter
                    diameter: 42

                    Icon { anchors.centerIn: parent; name: "auto_awesome" }
                }

                AcademyTitle { centred: true; size: 17; text: root.vm.text("didYouKnowTitle") }
                AcademyText { centred: true; leading: 1.95; text: root.vm.text("didYouKnow") }
            }
        }

        RevealOnScroll {
            viewBottom: story.viewBottom

            AcademyPanel {
                padding: 18
                spacing: 14

                AcademyTitle { centred: true; size: 15; text: root.vm.text("callToPlay") }

                AcademyButton {
                    objectName: "startGame"
                    label: root.vm.text("playButton")
                    onTapped: root.vm.startGame()
                }
            }
        }
    }
}
