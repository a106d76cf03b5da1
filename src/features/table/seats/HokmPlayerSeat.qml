import QtQuick
import Hokm.Widgets
import Hokm.Table

// The name plate of one seat, from a SeatPlate. It is a row at the top and the bottom, and a column at the sides.
Item {
    id: root

    required property int seat
    required property int facingCorner
    required property int crownSide
    required property bool vertical
    required property string name
    required property string avatar
    required property string level
    required property string coins
    required property color accent
    required property bool vip
    required property bool empty
    required property bool disconnected
    required property bool active
    required property bool hakem
    required property string giftEmoji
    required property bool takesGifts
    property alias timed: face.timed
    property alias turnProgress: face.turnProgress

    readonly property bool golden: vip && !disconnected
    readonly property alias crownBadge: face.crownBadge
    // Where a gift lands, also while it is hidden.
    readonly property alias giftCorner: corner

    signal giftRequested

    // The plate of a player who is cut off is grey.
    function toned(color: color): color {
        return disconnected ? Paint.gray(color) : color;
    }

    objectName: "seat" + seat
    width: Math.ceil(17 + (vertical ? Math.max(face.width, info.width) : info.width + 13 + face.width))
    height: Math.ceil(12 + (vertical ? face.height + (vip ? 6 : 3) + info.height : Math.max(face.height, info.height)))

    // Only the gift corner takes input.
    Item {
        anchors.fill: parent
        enabled: false
        opacity: root.disconnected ? 0.78 : 1

        Surface {
            anchors.fill: parent
            inset: -strokeWidth / 2
            shape: Outline.Bevel
            radius: 8
            fill: [Paint.over(root.toned(Qt.alpha(root.accent, 0.22)), AppColors.shadowSoft(0.62)),
                Qt.alpha(AppColors.vipGold, root.golden ? 0.08 : 0)]
            stroke: root.toned(root.active ? Qt.alpha(AppColors.paleGold, 0.9)
                : root.vip ? Qt.alpha(AppColors.vipGold, 0.88) : AppColors.white(0.14))
            strokeWidth: root.active ? 2 : root.vip ? 1.6 : 0.8
            shadows: [Paint.shadow(AppColors.shadowSoft(0.45), 6, 0, 2)]
        }

        Column {
            id: info

            readonly property real figureSize: root.vertical ? 12.2 : 13.42

            x: root.vertical ? (root.width - width) / 2 : 8.5
            y: root.vertical ? root.height - height - 6 : (root.height - height) / 2
            width: Math.max(root.vertical ? 30 : 34, nameText.width, levelFigure.width, coinFigure.width)
            spacing: root.vertical ? 3 : 4

            PlayerNameText {
                id: nameText

                x: root.vertical ? (parent.width - width) / 2 : 0
                width: Math.min(implicitWidth, root.vertical ? 78 : 93)
                name: root.name
                vip: root.golden
                size: 11
                weight: Font.ExtraBold
                color: AppColors.white(root.empty ? 0.72 : 0.88)
                gradientRadius: 6
            }

            SeatFigure {
                id: levelFigure

                x: coinFigure.x
                size: info.figureSize
                text: root.level
                color: root.empty ? AppColors.white(0.38) : root.toned(root.vip ? AppColors.vipGold : root.accent)
                golden: root.golden

                Icon {
                    name: "star"
                    size: parent.width
                    color: levelFigure.color
                }
            }

            SeatFigure {
                id: coinFigure

                x: root.vertical ? (parent.width - Math.max(width, levelFigure.width)) / 2 : 0
                size: info.figureSize
                text: root.coins
                color: root.empty ? AppColors.white(0.38) : root.toned(AppColors.paleGold)

                Picture {
                    anchors.fill: parent
                    asset: "assets/images/icons/coin.png"
                    grayscale: root.disconnected
                }
            }
        }

        Rectangle {
            visible: !root.vertical
            x: face.x - 7
            y: 8
            width: 1
            height: root.height - 16
            color: AppColors.white(0.1)
        }

        SeatAvatar {
            id: face

            // On whole pixels, where both renderers draw its picture and frame alike.
            x: Math.round(root.vertical ? (root.width - width) / 2 : root.width - width - 8.5)
            y: root.vertical ? 6 : Math.round((root.height - height) / 2)
            size: root.vertical ? 46 : 51
            avatar: root.avatar
            vip: root.golden
            empty: root.empty
            grey: root.disconnected
            crowned: root.hakem
            crownOnLeft: root.crownSide === SeatPlate.Left
        }
    }

    HokmOfflineInternetBadge {
        anchors.centerIn: parent
        enabled: false
        visible: root.disconnected
        compact: root.vertical
    }

    // In the corner that faces the middle of the table.
    SeatGiftCorner {
        id: corner

        objectName: "giftCorner" + root.seat
        x: root.facingCorner === SeatPlate.TopLeft ? -8 : root.width - width + 8
        y: root.facingCorner === SeatPlate.BottomRight ? root.height - height + 8 : -8
        visible: !root.disconnected && (root.takesGifts || root.giftEmoji !== "")
        enabled: root.takesGifts
        emoji: root.giftEmoji
        onTapped: root.giftRequested()
    }
}
