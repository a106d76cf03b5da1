import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// A deck that the player may use: its card back and name, marked while it is the one in use.
PressableWidget {
    id: root

    required property string deckId
    required property string name
    required property string back
    required property bool selected

    readonly property bool lit: hovered && !selected

    objectName: deckId
    label: name
    enabled: !selected
    clickSound: !selected
    pressedScale: 0.86
    scale: lit ? 1.04 : 1

    Behavior on scale {
        NumberAnimation { duration: 160; easing: Curves.easeOutCubic }
    }

    // The soft glow of a tile under the pointer. Its ground is opaque, for the glow lies beneath the whole shape and
    // would otherwise gild the tile's face.
    Surface {
        anchors.fill: parent
        radius: 12
        opacity: root.lit ? 1 : 0
        visible: opacity > 0
        fill: AppColors.litTileGround
        shadows: [Paint.shadow(Qt.alpha(AppColors.amber, 0.45), 14)]

        Behavior on opacity {
            NumberAnimation { duration: 160 }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: root.selected ? Qt.alpha(AppColors.amber, 0.18) : root.lit ? Qt.alpha(AppColors.amber, 0.1) : AppColors.shadowSoft(0.15)
        border.width: root.selected || root.lit ? 2 : 1
        border.color: Qt.alpha(AppColors.amber, root.selected ? 1 : root.lit ? 0.75 : 0.3)

        Behavior on color {
            ColorAnimation { duration: 160 }
        }

        Behavior on border.color {
            ColorAnimation { duration: 160 }
        }
    }

    ColumnLayout {
        anchors { fill: parent; margins: 8 }
        spacing: 4

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Rectangle {
                anchors.fill: parent
                radius: 6
                visible: !card.available
                color: AppColors.umber

                ScaledText {
                    anchors.fill: parent
                    text: root.name
                    size: 10
                    color: AppColors.sand
                }
            }

            Picture {
                id: card

                anchors.centerIn: parent
                height: Math.min(parent.height, parent.width * 37 / 26)
                width: height * 26 / 37
                radius: 6
                asset: root.back
            }
        }

        ScaledText {
            Layout.fillWidth: true
            text: root.name
            size: 10
            color: AppColors.paleGold
        }

        ScaledText {
            Layout.fillWidth: true
            Layout.preferredHeight: 12
            text: root.selected ? Lang.pick({ fa: "انتخاب شده", en: "Selected", ar: "محدد", tr: "Seçili" }) : ""
            size: 9
            color: AppColors.vipGold
        }
    }
}
