import QtQuick
import QtQuick.Layouts
import Hokm.Widgets
import Hokm.PrivateTables

// The hands that a match runs to: three or five at a three-player table, up to seven at any other.
ColumnLayout {
    id: root

    required property int handCount
    property int maxPlayers: 4

    signal chosen(int count)

    spacing: 8

    AppText {
        Layout.fillWidth: true
        text: Lang.pick({ fa: "تعداد دست", en: "Hand count", ar: "عدد الجولات", tr: "El sayısı" })
        size: 13
        color: AppColors.paleGold
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        Repeater {
            model: PrivateTablePieces.handCounts(root.maxPlayers)

            PressableWidget {
                id: chip

                required property int modelData

                objectName: "hands" + modelData
                Layout.fillWidth: true
                Layout.preferredHeight: badge.implicitHeight
                label: badge.text
                onTapped: root.chosen(modelData)

                PeriodGoldNameBadge {
                    id: badge

                    anchors.fill: parent
                    text: chip.modelData + Lang.pick({ fa: " دست", en: " hands", ar: " جولات", tr: " el" })
                    highlighted: chip.modelData === root.handCount
                }
            }
        }
    }
}
