import QtQuick
import Hokm.Widgets

// The face or the back of a card, with its shadow or its glow. Give it a width; it takes no input and animates nothing.
Item {
    id: root

    // PlayingCard::id(); without one only the back can be shown.
    property string cardId
    property bool faceUp: true
    property real elevation: 6
    property bool highlighted: false
    property bool useSelectedDeck: true
    property string deckId: CardArt.selectedDeckId
    // The picture of the table in play, which gives the standard deck its back.
    property string tableAsset
    property alias resolution: picture.resolution
    property alias tint: picture.tint
    // Decodes a picture that it has not shown before on a worker thread, and stays hidden until it is painted, so that
    // a card coming into play does not hold up the frame.
    property alias asynchronous: picture.asynchronous

    readonly property bool showsFace: faceUp && cardId !== ""
    readonly property real radius: 0.1 * width

    height: width / CardArt.aspectRatio

    Surface {
        anchors.fill: parent
        opacity: picture.current ? 1 : 0
        asynchronous: picture.asynchronous
        radius: root.radius
        shadows: root.highlighted
            ? [Paint.shadow(Qt.alpha(AppColors.paleGold, 0.72), 18, 0, 0, 1.2), Paint.shadow(Qt.alpha(AppColors.vipGold, 0.42), 8)]
            : [Paint.shadow(AppColors.shadowSoft(0.35), root.elevation, 0, 0.35 * root.elevation)]
    }

    Picture {
        id: picture

        anchors.fill: parent
        opacity: current ? 1 : 0
        asset: root.showsFace ? CardArt.face(root.cardId, root.useSelectedDeck ? root.deckId : "")
            : CardArt.back(root.deckId, root.tableAsset)
        fit: Picture.Cover
        radius: root.radius
    }

    Loader {
        anchors.fill: parent
        active: root.width > 0 && !picture.available

        sourceComponent: Rectangle {
            radius: root.radius
            color: root.showsFace ? AppColors.cardFallback : AppColors.cardBackFallback

            ScaledText {
                anchors { fill: parent; margins: 2 }
                opacity: root.showsFace ? 1 : 0.7
                text: root.showsFace ? CardArt.label(root.cardId) : "♠♥♦♣"
                size: root.showsFace ? 28 : 18
                color: root.showsFace && CardArt.isRed(root.cardId) ? AppColors.danger : AppColors.cardFallbackInk
            }
        }
    }
}
