import QtQuick
import Hokm.Widgets
import Hokm.Table

// One line on the felt: the player's turn, how the hand ended, or else the status of the match.
Item {
    id: root

    required property TableBoardViewModel vm

    component Chip: Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 30
        radius: 10
        color: AppColors.shadowSoft(0.48)
        border.color: AppColors.white(0.12)
    }

    // On a chip, because the partner's card may lie under it.
    Chip {
        objectName: "yourTurnHint"
        visible: root.vm.notices.yourTurn
        width: turn.width + 24
        height: 26
        color: AppColors.shadowSoft(0.62)

        ScaledText {
            id: turn

            anchors.centerIn: parent
            text: Lang.pick({ fa: "نوبت شماست", en: "Your turn", ar: "دورك", tr: "Sıra sende" })
            size: 13
            weight: Font.Bold
            color: AppColors.white(0.92)
        }
    }

    Chip {
        objectName: "handWonHint"
        visible: root.vm.notices.handWon
        width: won.width + 28

        GoldGradientText {
            id: won

            anchors.centerIn: parent
            // A hand's result speaks to the team, a match's result to the player: words of their own.
            text: Lang.pick({ fa: "بردید", en: "You won", ar: "فزت", tr: "Kazandın" })
            gradientRadius: 8
            size: 15.5
            weight: Font.ExtraBold
        }
    }

    Chip {
        objectName: "handLostHint"
        visible: root.vm.notices.handLost
        width: lost.width + 28

        ScaledText {
            id: lost

            anchors.centerIn: parent
            // Spoken to the team, as the won hand's hint is.
            text: Lang.pick({ fa: "باختید", en: "You lost", ar: "خسرت", tr: "Kaybettin" })
            size: 15.5
            weight: Font.ExtraBold
            color: AppColors.lostHint
        }
    }

    CrossFade {
        width: parent.width
        visible: value !== ""
        value: root.vm.notices.status

        delegate: Item {
            id: banner

            readonly property CrossFadeSlot slot: parent as CrossFadeSlot

            Chip {
                width: status.width + 28
                height: 32
                radius: 14
                color: AppColors.shadowSoft(0.42)

                ScaledText {
                    id: status

                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, root.width - 28)
                    text: banner.slot.value
                    weight: Font.ExtraBold
                    color: root.vm.notices.statusColor
                }
            }
        }
    }
}
