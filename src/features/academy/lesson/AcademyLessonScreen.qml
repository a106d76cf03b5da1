import QtQuick
import QtQuick.Layouts
import Hokm.Academy
import Hokm.Widgets

PanelPage {
    id: root

    required property AcademyLessonViewModel vm

    title: vm.title
    scrollable: false
    spacing: 6

    PressableWidget {
        objectName: "bookmark"
        Layout.alignment: Qt.AlignRight
        implicitWidth: 36
        implicitHeight: 36
        label: Lang.pick({ en: "Bookmark", tr: "Yer imi", fa: "نشان کردن", ar: "إشارة مرجعية" })
        pressedScale: 0.92
        onTapped: root.vm.toggleBookmark()

        ToggleSurface {
            anchors.fill: parent
            shape: Outline.Oval
        }

        Icon {
            anchors.centerIn: parent
            name: root.vm.bookmarked ? "bookmark" : "bookmark_border"
            size: 18
            color: AppDecorations.toggleLabelColor(root.vm.bookmarked)
        }
    }

    ReadingArea {
        progress: root.vm.progress
        onScrolledChanged: root.vm.scrolledTo(scrolled)

        AcademyPanel {
            spacing: 6

            AcademyTitle {
                text: root.vm.title
                size: 17
            }

            AcademyNote { text: root.vm.subtitle }

            RowLayout {
                spacing: 10

                AcademyChip {
                    icon: "signal_cellular_alt"
                    text: root.vm.levelLabel
                    ink: AcademyColors.levels[root.vm.level]
                }

                AcademyChip {
                    icon: "schedule"
                    text: root.vm.readingTime
                }

                AppText {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    text: root.vm.percent
                    color: AppColors.paleGold
                }
            }
        }

        AcademyPanel {
            padding: 16
            spacing: 22

            Repeater {
                model: root.vm.sections

                SectionView {
                    required property var modelData

                    section: modelData
                }
            }
        }

        LessonNavigation { vm: root.vm }
    }
}
