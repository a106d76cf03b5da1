import QtQuick
import Hokm.Widgets
import Hokm.Table

// The table with its cards, seats and counters. Its children lie over the cards and under the scores.
Item {
    id: root

    required property TableBoardViewModel vm
    default property alias overlays: overlays.data

    readonly property rect felt: vm.geometry.felt
    readonly property point center: vm.geometry.center
    signal giftRequested(int seat)

    // The name plate of the seat with that number in HokmSeat, or null while nobody sits there.
    function seatItem(seat: int): HokmPlayerSeat {
        for (let i = 0; i < plates.count; ++i) {
            const plate = plates.itemAt(i) as HokmPlayerSeat;
            if (plate?.seat === seat)
                return plate;
        }
        return null;
    }

    // What takes no input is not enabled, so that a press searches only what may answer it.

    // The picture is stored upright.
    Picture {
        readonly property rect area: root.vm.geometry.image

        enabled: false
        x: area.x + (area.width - width) / 2
        y: area.y + (area.height - height) / 2
        width: area.height
        height: area.width
        rotation: 90
        asset: root.vm.tableAsset
        fit: Picture.Stretch
        asynchronous: true
    }

    GameTableEngravedBranding {
        enabled: false
        x: root.felt.x
        y: root.felt.y
        width: root.felt.width
        height: root.felt.height
    }

    HokmTableTrumpEmblem {
        objectName: "trumpEmblem"
        enabled: false
        x: root.center.x - width / 2
        y: root.center.y - height / 2
        width: root.vm.geometry.emblemSize
        visible: suitAsset !== ""
        suitAsset: root.vm.drama.emblemAsset
        fillColor: root.vm.feltColor
        highlightColor: root.vm.feltHighlight
        glowTick: root.vm.drama.glowTick
        glowStack: root.vm.drama.glowStack
    }

    HokmHakemChoosingTrumpHint {
        enabled: false
        x: root.felt.x
        y: root.center.y - 28
        width: root.felt.width
        visible: title !== ""
        title: root.vm.notices.hakemTitle
        line: root.vm.notices.hakemLine
    }

    HokmCutCardDisplay {
        enabled: false
        x: root.vm.geometry.cutCard.x
        y: root.vm.geometry.cutCard.y
        width: root.vm.geometry.cutCard.width
        visible: cardId !== ""
        cardId: root.vm.notices.cutCardId
    }

    CardLayerView {
        enabled: false
        cards: root.vm.faceDownCards
        tableAsset: root.vm.tableAsset
    }

    Repeater {
        model: root.vm.trickBadges

        WonTrickCountBadge { enabled: false }
    }

    MouseArea {
        readonly property rect area: root.vm.geometry.dropZone

        objectName: "dropZone"
        x: area.x
        y: area.y
        width: area.width
        height: area.height
        enabled: root.vm.hand.canPlaySelected
        cursorShape: enabled ? Qt.PointingHandCursor : undefined
        onClicked: root.vm.hand.playSelected()
    }

    // Under the player's hand, which on a small window reaches up to where the player's own card lies: the hand the
    // player is about to play from stays whole. A card flies above the hand, and the trick is gathered above it.
    TrickView {
        enabled: false
        vm: root.vm
    }

    HokmSeatHandFan {
        hand: root.vm.hand
        tableAsset: root.vm.tableAsset
    }

    TableHint {
        enabled: false
        y: root.vm.geometry.hintTop
        width: parent.width
        vm: root.vm
    }

    CardLayerView {
        enabled: false
        cards: root.vm.flyingCards
        cardName: "flyingCard"
        tableAsset: root.vm.tableAsset
    }

    Loader {
        enabled: false
        active: root.vm.drama.revealedAsset !== ""

        sourceComponent: HokmTrumpRevealOverlay {
            id: reveal

            objectName: "trumpReveal"
            startCenter: Qt.point(root.width / 2, 0.44 * root.height)
            targetCenter: root.center
            emblemSize: root.vm.geometry.emblemSize
            feltHighlightColor: root.vm.feltHighlight
            duration: root.vm.drama.revealDuration

            HokmTableTrumpEmblem {
                width: reveal.largestSize
                resolution: 1
                suitAsset: root.vm.drama.revealedAsset
                fillColor: root.vm.feltColor
                highlightColor: root.vm.feltHighlight
                landingGlow: reveal.pulse
            }
        }
    }

    Repeater {
        id: plates

        model: root.vm.seats

        HokmPlayerSeat {
            required property point alignment

            x: Math.round((root.width - width) * (alignment.x + 1) / 2)
            y: Math.round((root.height - height) * (alignment.y + 1) / 2)
            timed: root.vm.timedSeat === seat
            turnProgress: timed ? root.vm.turnProgress : 0
            onGiftRequested: root.giftRequested(seat)
        }
    }

    Item {
        id: overlays

        anchors.fill: parent
    }

    Repeater {
        model: root.vm.scoreBadges

        HokmTrickBadge { enabled: false }
    }

    CardLayerView {
        enabled: false
        cards: root.vm.hand.dragged
        cardName: "draggedCard"
    }
}
