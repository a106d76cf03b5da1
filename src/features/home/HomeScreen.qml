import QtQuick
import Hokm.Home
import Hokm.Widgets

GamePageScaffold {
    id: root

    required property HomeViewModel vm

    readonly property homeScene scene:
        HomeLayout.scene(Metrics.windowSize, Qt.size(body.width, body.height), FirstPlayGuide.active ? 104 : 0)

    objectName: "home"
    showMenu: true

    FirstPlayGuideDim {
        x: root.body.width / 2
        y: root.scene.fanTop

        FanCards {
            x: -width / 2
            displayScale: root.scene.fanScale
        }
    }

    HomeGameButtons {
        x: root.scene.buttons.x
        y: root.scene.buttons.y
        width: root.scene.buttons.width
        height: root.scene.buttons.height
        vm: root.vm
    }
}
