import QtQuick
import Hokm.Levels
import Hokm.Widgets

GamePageScaffold {
    id: root

    required property HokmGameViewModel vm

    objectName: "levels"
    lobbyPage: true

    GameLobbyContentFrame {
        FirstPlayGuideDim {
            id: heading

            y: Metrics.breakpoints.gameplayHeadlineTopSpacing
            width: parent.width
            height: headline.implicitHeight

            GameplayLevelHeadline {
                id: headline

                anchors.fill: parent
                title: Lang.pick({
                    fa: "انتخاب سطح بازی",
                    en: "Select Game Level",
                    ar: "اختيار مستوى اللعب",
                    tr: "Oyun seviyesini seç"
                })
            }
        }

        GameplayLevelsGrid {
            anchors {
                top: heading.bottom
                topMargin: Metrics.breakpoints.gameplayHeadlineBottomSpacing
                bottom: parent.bottom
                horizontalCenter: parent.horizontalCenter
            }
            availableWidth: parent.width
            levels: root.vm.levels
            onChosen: index => root.vm.choose(index)
        }

        PointerBarrier {
            anchors.topMargin: heading.y + heading.height
            visible: root.vm.entering
        }
    }
}
