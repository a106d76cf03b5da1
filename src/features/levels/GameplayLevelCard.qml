import QtQuick
import QtQuick.Layouts
import Hokm.Levels
import Hokm.Widgets

// A level's picture with its title above and its figures below.
PressableWidget {
    id: root

    required property levelLook level
    required property var figures

    // The figures grow a little with a large card.
    readonly property real unit: Math.max(1, Math.min(1.3, width / 200))

    component Divider: Rectangle {
        Layout.fillHeight: true
        Layout.topMargin: 2
        Layout.bottomMargin: 2
        implicitWidth: 1
    }

    objectName: `level-${level.name}`
    label: Lang.code ? level.title : ""
    pressedScale: 0.97

    Picture {
        anchors.fill: parent
        asset: root.level.iconAsset
        fit: Picture.Stretch
    }

    GameplayLevelTitle {
        x: 0.08 * root.width
        y: 0.04 * root.height
        width: 0.84 * root.width
        text: root.label
        colors: root.level.gradient
    }

    Rectangle {
        id: panel

        readonly property color line: Qt.alpha(root.level.accent, 0.2)

        // On whole pixels, where both renderers draw its figures alike.
        x: Math.round(0.06 * root.height)
        y: Math.round(0.59 * root.height)
        width: root.width - 2 * x
        height: Math.round(0.36 * root.height)
        radius: 8
        color: root.level.panelColor
        border.color: Qt.alpha(root.level.accent, 0.45)

        RowLayout {
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: hairline.top; margins: 2 }
            spacing: 0

            LevelStatCell {
                unit: root.unit
                label: CommonTexts.hands
                value: root.figures.handCount
                asset: "assets/images/icons/spade.png"
            }

            Divider { color: panel.line }

            LevelStatCell {
                unit: root.unit
                label: Lang.pick({ fa: "جایزه سکه", en: "Coin Prize", ar: "جائزة العملات", tr: "Jeton ödülü" })
                value: root.figures.coinPrize
                asset: "assets/images/icons/coin.png"
            }

            Divider { color: panel.line }

            LevelStatCell {
                unit: root.unit
                // A level's words for its fee; a private table's card words it otherwise.
                label: Lang.pick({ fa: "ورودی سکه", en: "Entry Fee", ar: "رسوم الدخول", tr: "Giriş ücreti" })
                value: root.figures.entryFee
                asset: "assets/images/icons/coin.png"
            }
        }

        Rectangle {
            id: hairline

            x: 2
            y: Math.round(0.6 * parent.height)
            width: parent.width - 4
            height: 1
            color: panel.line
        }

        RowLayout {
            anchors { left: parent.left; right: parent.right; top: hairline.bottom; bottom: parent.bottom; margins: 2 }
            spacing: 0

            LevelStatCell {
                unit: root.unit
                label: Lang.pick({ fa: "\u200Fxp دریافتی", en: "XP Earned", ar: "نقاط الخبرة", tr: "Kazanılan XP" })
                value: root.figures.xpWin
                icon: "star"
            }

            Divider { color: panel.line }

            LevelStatCell {
                unit: root.unit
                label: Lang.pick({ fa: "جایزه کاپ", en: "Cup Prize", ar: "جائزة الكأس", tr: "Kupa ödülü" })
                value: root.figures.cupPrize
                asset: "assets/images/icons/hall_of_fame_vector.png"
                iconSize: 18
            }
        }
    }
}
