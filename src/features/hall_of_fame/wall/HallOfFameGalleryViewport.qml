import QtQuick
import Hokm.HallOfFame
import Hokm.Widgets

// The pages of the wall and the plaques on them. They turn from left to right in every language.
ListView {
    id: root

    required property HallOfFameViewModel vm
    // In pages.
    readonly property real position: width > 0 ? (contentX - originX) / width : 0
    // Runs from 0 to 1 during a visit.
    property real sway

    // How far the page is swiped out, from -1 to 1.
    function departure(page: int): real {
        return Math.max(-1, Math.min(1, position - page));
    }

    function pictureRect(row: int, target: Item): rect {
        const picture = (plaques.itemAt(row) as HallOfFamePlaque)?.picture;
        return picture ? picture.mapToItem(target, Qt.rect(0, 0, picture.width, picture.height)) : Qt.rect(0, 0, 0, 0);
    }

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    orientation: ListView.Horizontal
    snapMode: ListView.SnapOneItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    highlightMoveDuration: 0
    boundsBehavior: Flickable.StopAtBounds
    interactive: !pageTurn.running
    cacheBuffer: Math.max(0, 2 * width)
    model: vm.pageCount

    delegate: Item {
        id: page

        required property int index
        readonly property int side: index % 2 === 0 ? 1 : -1
        readonly property real departure: root.departure(index)

        width: root.width
        height: root.height
        clip: true

        // Where the wall keeps its lamps and borders clear of the cups.
        Picture {
            readonly property rect place: GalleryWall.backgroundRect(Qt.size(page.width, page.height))

            objectName: "wallPicture"
            x: place.x - 0.14 * page.departure * page.width + 6 * root.sway * page.side
            y: place.y
            width: place.width
            height: place.height
            scale: (1 + 0.018 * root.sway * page.side) * (1 - 0.018 * Math.abs(page.departure))
            asset: GalleryWall.background(root.width)
            fit: Picture.Cover
            asynchronous: true
        }
    }

    Connections {
        function onPageTurnRequested(page: int) {
            pageTurn.to = root.originX + page * root.width;
            pageTurn.restart();
        }

        target: root.vm
    }
    NumberAnimation {
        id: pageTurn

        target: root
        property: "contentX"
        duration: root.vm.pageTurnDuration
        easing: Curves.easeOutCubic
        onFinished: root.currentIndex = Math.round(root.position)
    }
    NumberAnimation on sway {
        running: root.vm.highlighted >= 0
        from: 0
        to: 1
        duration: 1600
    }
    Item {
        parent: root.contentItem
        x: root.originX
        z: 2

        Repeater {
            id: plaques

            model: root.vm.cups

            HallOfFamePlaque {
                required property int index
                required property int page
                required property int slot
                required property real aspectRatio

                objectName: `plaque-${index}`
                x: (page - 0.05 * root.departure(page)) * root.width + place.rect.x
                y: place.rect.y
                visible: Math.abs(root.departure(page)) < 1
                place: GalleryWall.plaque(Qt.size(root.width, root.height), slot, aspectRatio)
                highlighted: root.vm.highlighted === index
                onTapped: root.vm.open(index)
            }
        }
    }
}
