import QtQuick
import QtQuick.Layouts
import Hokm.Academy
import Hokm.Widgets

// A situation, a question and three cards to answer it with. The answer is not kept.
ColumnLayout {
    id: root

    required property academySection section
    property int chosen: -1

    readonly property bool answered: chosen >= 0
    readonly property bool solved: chosen === section.correctIndex
    readonly property quizOption correctOption: section.options[section.correctIndex]
    readonly property color verdictColor: solved ? AcademyColors.correct : AcademyColors.wrong

    spacing: 10

    SectionHeading {
        icon: "psychology"
        text: root.section.title
    }

    AcademyText { text: root.section.text }

    MiniTableView {
        visible: seats.length > 0
        seats: root.section.seats
        trump: root.section.trump
    }

    AcademyText {
        text: root.section.question
        weight: Font.Bold
    }

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 12

        Repeater {
            model: root.section.options.length

            QuizOptionCard {
                required property int index

                option: root.section.options[index]
                answered: root.answered
                correct: index === root.section.correctIndex
                chosen: index === root.chosen
                onTapped: root.chosen = index
            }
        }
    }

    AcademyPanel {
        visible: root.answered
        spacing: 6
        color: Qt.alpha(root.verdictColor, 0.08)
        border.color: Qt.alpha(root.verdictColor, 0.3)

        IconLine {
            icon: root.solved ? "check_circle" : "cancel"
            text: Lang.pick(root.solved ? { en: "Correct move", tr: "Doğru hamle", fa: "حرکت صحیح", ar: "حركة صحيحة" }
                                       : { en: "Weak move", tr: "Zayıf hamle", fa: "حرکت ضعیف", ar: "حركة ضعيفة" })
            color: root.verdictColor
        }

        AcademyText { text: root.answered ? root.section.options[root.chosen].feedback : "" }

        RowLayout {
            visible: !root.solved
            spacing: 4

            AppText {
                text: Lang.pick({ en: "Correct answer:", tr: "Doğru cevap:", fa: "پاسخ درست:", ar: "الإجابة الصحيحة:" })
                color: AcademyColors.correct
            }

            // The card reads left to right in every language, as on its face.
            Row {
                LayoutMirroring.enabled: false
                spacing: 1

                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.correctOption.cardName.slice(0, -1)
                    color: AcademyColors.correct
                }

                SuitMark {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: root.correctOption.cardName.slice(-1)
                }
            }
        }

        AcademyNote { text: root.solved ? "" : root.correctOption.feedback }
    }

    PressableWidget {
        objectName: "quizAgain"
        Layout.alignment: Qt.AlignRight
        implicitWidth: pill.width
        implicitHeight: pill.height
        visible: root.answered
        label: pill.text
        pressedScale: 0.96
        onTapped: root.chosen = -1

        AcademyChip {
            id: pill

            icon: "refresh"
            // A quiz words it otherwise than CommonTexts.tryAgain.
            text: Lang.pick({ en: "Try again", tr: "Tekrar dene", fa: "تلاش دوباره", ar: "حاول مرة أخرى" })
            padding: 12
            radius: height / 2
            border.color: AcademyColors.gold(0.5)
        }
    }
}
