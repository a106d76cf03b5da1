import QtQuick
import Hokm.Widgets

// Names its parent, above everything else, once the pointer has rested on it.
Item {
    id: root

    property string text

    anchors.fill: parent

    HoverHandler {
        id: hover

        onHoveredChanged: bubble.active = false
    }

    Timer {
        running: hover.hovered && root.visible && root.text !== ""
        interval: 500
        onTriggered: bubble.active = true
    }

    Loader {
        id: bubble

        parent: root.Window.contentItem
        active: false
        visible: root.visible
        onLoaded: {
            const below = root.mapToItem(parent, (root.width - width) / 2, root.height + 6);
            x = Math.max(4, Math.min(parent.width - width - 4, below.x));
            y = below.y + height < parent.height ? below.y : below.y - root.height - height - 12;
        }

        sourceComponent: Rectangle {
            width: caption.implicitWidth + 20
            height: 26
            radius: 6
            color: AppColors.umber
            border.color: Qt.alpha(AppColors.apricot, 0.6)

            AppText {
                id: caption

                anchors.centerIn: parent
                text: root.text
                weight: Font.DemiBold
            }
        }
    }
}
