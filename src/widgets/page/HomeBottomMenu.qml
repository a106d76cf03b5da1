import QtQuick
import Hokm.Widgets

// The home menu as the bottom bar of a portrait window. Give it the window's width.
FirstPlayGuideDim {
    id: root

    readonly property real unit: Metrics.responsive.bottomMenuScale
    readonly property real shopRoom: 88
    readonly property real half: Math.max((bar.width - shopRoom) / 2, 56)
    readonly property real itemScale: Math.max(0.52, Math.min(1, unit, half / 78))

    component Ornament: Picture {
        required property string name

        width: height * aspectRatio
        asset: `assets/images/bottom_menu/${name}.png`
    }

    implicitHeight: Metrics.responsive.bottomMenuHeight

    Ornament {
        x: bar.x - width
        height: bar.height
        name: "side_left_vertical"
    }

    Ornament {
        x: bar.x + bar.width
        height: bar.height
        name: "side_right_vertical"
    }

    NotchedPanel {
        id: bar

        x: (root.width - width) / 2
        width: Math.min(root.width - 2 * Metrics.responsive.bottomMenuHorizontalInset, Metrics.breakpoints.plainPageMaxWidth)
            - 56 * root.unit
        height: root.height
    }

    Ornament {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -45 * root.unit
        height: 50 * root.unit
        name: "crown"
    }

    Ornament {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -20 * root.unit
        height: 80 * root.unit
        name: "circle"
    }

    HomeShopButton {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -3 * root.unit
        iconSize: 33 * root.unit
        gap: 12 * root.unit
        pillSize: Qt.size(71 * root.unit, 26 * root.unit)
        fontSize: 12 * root.unit
    }

    Row {
        anchors { right: parent.horizontalCenter; rightMargin: root.shopRoom / 2; verticalCenter: parent.verticalCenter }
        spacing: 16 * root.itemScale

        HomeMenuButton { section: HomeMenuButton.Settings; size: 33 * root.itemScale }
        HomeMenuButton { section: HomeMenuButton.Profile; size: 33 * root.itemScale }
    }

    Row {
        anchors { left: parent.horizontalCenter; leftMargin: root.shopRoom / 2; verticalCenter: parent.verticalCenter }
        spacing: 16 * root.itemScale

        HomeMenuButton { section: HomeMenuButton.Union; size: 33 * root.itemScale }
        HomeMenuButton { section: HomeMenuButton.Ranking; size: 33 * root.itemScale }
    }
}
