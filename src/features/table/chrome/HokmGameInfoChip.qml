import QtQuick
import Hokm.Widgets

// The hands that win the match and, at a table of three, the way to its rules.
PressableWidget {
    id: root

    property int targetHands
    property bool isThreePlayer

    objectName: "gameInfo"
    width: content.width + 20
    height: 34
    enabled: isThreePlayer
    label: Lang.pick({ fa: "قوانین", en: "Rules", ar: "القواعد", tr: "Kurallar" })

    Surface {
        anchors.fill: parent
        radius: 14
        fill: AppColors.shadowSoft(0.42)
        stroke: AppColors.white(0.14)
        shadows: [Paint.shadow(AppColors.shadowSoft(0.3), 8, 0, 3)]
    }

    Row {
        id: content

        anchors.centerIn: parent
        spacing: 6

        Icon {
            name: "style"
            size: 18
            color: AppColors.paleGold
        }

        ScaledText {
            height: 18
            text: root.targetHands
            size: 14
            color: AppColors.paleGold
        }

        ScaledText {
            height: 18
            visible: root.isThreePlayer
            text: root.label
            weight: Font.ExtraBold
            color: AppColors.paleGold
        }
    }
}
