import QtQuick
import QtQuick.Layouts
import Hokm.Profile
import Hokm.Widgets

// A player's record: the totals, then the games at each level.
ColumnLayout {
    id: root

    required property ProfileFigures figures

    Layout.fillWidth: true
    spacing: 8

    AppText {
        Layout.fillWidth: true
        text: Lang.pick({ fa: "آمار", en: "Statistics", ar: "الإحصاءات", tr: "İstatistikler" })
        size: 13
        color: AppColors.paleGold
    }

    GridLayout {
        Layout.fillWidth: true
        columns: 3
        rowSpacing: 6
        columnSpacing: 6

        Repeater {
            model: root.figures.totals

            Rectangle {
                id: total

                required property string label
                required property string value
                required property string icon

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 54
                radius: 10
                color: AppColors.shadowSoft(0.22)
                border.color: Qt.alpha(AppColors.amber, 0.3)

                Column {
                    anchors.centerIn: parent
                    width: parent.width - 8
                    spacing: 2

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 4

                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: total.icon
                            size: 14
                            color: AppColors.honey
                        }

                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: total.value
                            size: 14
                            color: AppColors.cream
                        }
                    }

                    ScaledText {
                        width: parent.width
                        text: total.label
                        size: 10
                        weight: Font.Medium
                        color: AppColors.sand
                    }
                }
            }
        }
    }

    Repeater {
        model: root.figures.levels

        RowLayout {
            id: line

            required property string level
            required property string games
            required property string wins
            required property string losses

            Layout.fillWidth: true
            spacing: 8

            ScaledText {
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                alignment: Text.AlignLeft
                text: line.level
                size: 12
                color: AppColors.paleGold
            }

            Repeater {
                model: [
                    { icon: "style", value: line.games },
                    { icon: "emoji_events", value: line.wins },
                    { icon: "trending_down", value: line.losses }
                ]

                Row {
                    id: figure

                    required property var modelData

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    spacing: 4

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: figure.modelData.icon
                        size: 13
                        color: AppColors.honey
                    }

                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: figure.modelData.value
                        size: 12
                        weight: Font.Medium
                        color: AppColors.cream
                    }
                }
            }
        }
    }
}
