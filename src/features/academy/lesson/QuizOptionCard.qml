import QtQuick
import Hokm.Academy
import Hokm.Widgets

PressableWidget {
    id: root

    required property quizOption option
    required property bool answered
    required property bool correct
    required property bool chosen

    readonly property bool marked: answered && (correct || chosen)
    readonly property color mark: correct ? AcademyColors.correct : AcademyColors.wrong

    objectName: "quizOption"
    implicitWidth: frame.width
    implicitHeight: frame.height + 20
    enabled: !answered
    opacity: answered && !marked ? 0.4 : 1
    label: option.cardName
    pressedScale: 0.94

    Behavior on opacity {
        NumberAnimation { duration: 200 }
    }

    Rectangle {
        id: frame

        width: card.width + 8
        height: card.height + 8
        radius: 10
        color: "transparent"
        border { width: 2; color: root.marked ? root.mark : "transparent" }

        HokmPlayingCardWidget {
            id: card

            anchors.centerIn: parent
            width: 56
            cardId: root.option.cardId
            highlighted: !root.answered
            elevation: 4
            useSelectedDeck: false
        }
    }

    Icon {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        visible: root.marked
        name: root.correct ? "check_circle" : "cancel"
        size: 16
        color: root.mark
    }
}
