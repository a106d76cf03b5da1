import QtQuick
import Hokm.Table
import Hokm.Widgets

// The top bar's music button, and the slim drawer that opens beside it.
Row {
    id: root

    property bool open: false

    component Plate: Rectangle {
        radius: 14
        color: AppColors.shadowSoft(0.42)
        border.color: AppColors.white(0.14)
    }

    SoundControlViewModel {
        id: vm
    }

    // Sees every press in the window without taking it.
    Item {
        parent: root.Window.contentItem
        anchors.fill: parent
        visible: root.open && root.visible

        PointHandler {
            onActiveChanged: {
                if (active && !root.contains(root.mapFromItem(null, point.scenePosition)))
                    root.open = false;
            }
        }
    }

    PressableWidget {
        id: button

        objectName: "soundControl"
        width: 34
        height: 34
        label: root.open ? "بستن تنظیمات صدا" : "تنظیمات صدا"
        pressedScale: 0.86
        onTapped: root.open = !root.open

        Plate {
            anchors.fill: parent
        }

        Icon {
            anchors.centerIn: parent
            opacity: vm.musicOn ? 1 : 0.45
            name: vm.musicOn ? "volume_up" : "volume_off"
            size: 18
            color: AppColors.paleGold
        }

        ToolTip { text: button.label }
    }

    Item {
        width: root.open ? drawer.width + 8 : 0
        height: button.height
        visible: width > 0
        clip: width < drawer.width + 8

        Behavior on width {
            NumberAnimation { duration: 280; easing: Curves.easeOutCubic }
        }

        Plate {
            id: drawer

            anchors { left: parent.left; leftMargin: 8 }
            width: tiles.width + 8
            height: parent.height

            Row {
                id: tiles

                anchors.centerIn: parent
                spacing: 3

                SoundControlTile {
                    objectName: "musicSwitch"
                    label: vm.musicOn ? "بی‌صدا" : "با صدا"
                    lit: !vm.musicOn
                    onTapped: vm.toggleMusic()

                    Icon {
                        anchors.centerIn: parent
                        opacity: vm.musicOn ? 1 : 0.55
                        name: vm.musicOn ? "volume_up" : "volume_off"
                        size: 17
                        color: AppColors.paleGold
                    }
                }

                Repeater {
                    model: vm.trackCount

                    SoundControlTile {
                        id: track

                        required property int index
                        readonly property bool locked: vm.trackLocks[index]

                        objectName: `musicTrack-${index}`
                        label: locked ? "VIP" : `موزیک ${index + 1}`
                        lit: vm.activeTrack === index
                        dimmed: locked || !vm.musicOn
                        onTapped: vm.chooseTrack(index)

                        Item {
                            anchors.fill: parent
                            opacity: track.locked ? 0.4 : track.lit ? 1 : vm.musicOn ? 0.72 : 0.35

                            Icon {
                                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 2 }
                                name: "music_note"
                                size: 12
                                color: AppColors.paleGold
                            }

                            AppText {
                                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                                text: track.index + 1
                                size: 8
                                color: AppColors.paleGold
                            }
                        }

                        Picture {
                            x: track.width + 2 - width
                            y: -3
                            width: 14
                            height: 14
                            visible: track.locked
                            asset: AppAssets.vipBadge(true, Lang.code)
                        }
                    }
                }
            }
        }
    }
}
