import QtQuick
import Hokm.Table
import Hokm.Widgets

// Flies coins into the winners' avatars for three seconds from the moment it is made. Lay it over the result panel.
Item {
    id: root

    required property var avatars

    property real clock

    signal done

    NumberAnimation on clock {
        from: 0
        to: 1
        duration: 3000
        onFinished: root.done()
    }

    Surface {
        anchors.fill: parent
        visible: root.clock >= 0.19
        resolution: 0.25
        fill: Paint.radial(Qt.point(0.5, 0.45), 0.9, [Qt.alpha(AppColors.amber, 0.08), Qt.alpha(AppColors.amber, 0)])
    }

    Repeater {
        model: root.avatars.length * PrizeCoins.perWinner

        CurrencyIcon {
            id: coin

            required property int index
            readonly property Item avatar: root.avatars[Math.floor(index / PrizeCoins.perWinner)] ?? root
            readonly property var pose: PrizeCoins.pose(index, root.clock, Qt.size(root.width, root.height),
                                                        avatar.mapToItem(root, avatar.width / 2, avatar.height / 2))

            objectName: "prizeCoin"
            x: pose.centre.x - size / 2
            y: pose.centre.y - size / 2
            size: 18
            scale: pose.size / size
            rotation: pose.degrees
            opacity: pose.opacity

            Surface {
                z: -1
                anchors.fill: parent
                opacity: coin.pose.glow
                shape: Outline.Oval
                shadows: [Paint.shadow(AppColors.amber, 6)]
            }
        }
    }
}
