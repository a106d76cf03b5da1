import QtQuick
import QtQuick.Layouts
import Hokm.Table
import Hokm.Widgets

ConstrainedDialogChild {
    id: root

    required property HokmEmojiPickerViewModel vm

    wide: true
    sideMargin: 36

    PickerPanel {
        objectName: "emojiPicker"

        PickerHeader {
            title: "ایموجی"
            onClosed: root.vm.close()
        }

        PickerDivider {}

        Item {
            Layout.fillWidth: true
            implicitHeight: Math.max(prompt.implicitHeight, Math.min(grid.height, 0.32 * root.height))

            ScrollArea {
                anchors.fill: parent
                contentHeight: grid.height

                Grid {
                    id: grid

                    // Leaves the scroll bar a gutter of its own at the trailing edge, clear of the tiles.
                    anchors { left: parent.left; right: parent.right; rightMargin: 12 }
                    columns: 5
                    spacing: 8
                    padding: 2

                    Repeater {
                        model: root.vm.emojis

                        PickerTile {
                            id: tile

                            required property var modelData

                            objectName: modelData.id
                            width: (grid.width - 2 * grid.padding + grid.spacing) / grid.columns - grid.spacing
                            height: width
                            onTapped: root.vm.pick(modelData.id)

                            Picture {
                                anchors { fill: parent; margins: 6 }
                                asset: tile.modelData.asset
                                asynchronous: true
                            }
                        }
                    }
                }
            }

            HokmChatCoinUnlockPrompt {
                id: prompt

                anchors.fill: parent
                vm: root.vm
                cost: 200
                title: "ایموجی‌ها قفل است"
                subtitle: `برای استفاده از ایموجی در این بازی ${cost} سکه پرداخت کنید`
            }
        }
    }
}
