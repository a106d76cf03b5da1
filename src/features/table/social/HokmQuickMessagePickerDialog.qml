import QtQuick
import QtQuick.Layouts
import Hokm.Table
import Hokm.Widgets

ConstrainedDialogChild {
    id: root

    required property HokmQuickMessagePickerViewModel vm

    wide: true
    sideMargin: 36

    PickerPanel {
        objectName: "quickMessagePicker"

        PickerHeader {
            title: "پیام‌های آماده"
            onClosed: root.vm.close()
        }

        Row {
            id: tabs

            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: 4

            Repeater {
                model: ["اخیر", "عمومی", "کل کل", "دوستانه", "ولتوران"]

                AppToggleButton {
                    required property int index
                    required property string modelData

                    objectName: `messageTab-${index}`
                    width: (tabs.width + tabs.spacing) / 5 - tabs.spacing
                    height: 34
                    label: modelData
                    fontSize: 11
                    selected: root.vm.tab === index
                    onTapped: root.vm.selectTab(index)
                }
            }
        }

        PickerDivider {}

        // As high on every tab, so that the tabs stay under the pointer.
        Item {
            Layout.fillWidth: true
            implicitHeight: Math.max(prompt.implicitHeight, Math.min(280, 0.38 * root.height))

            ScrollArea {
                anchors.fill: parent
                contentHeight: chips.height

                Flow {
                    id: chips

                    // Leaves the scroll bar a gutter of its own at the trailing edge, clear of the chips.
                    anchors { left: parent.left; right: parent.right; rightMargin: 12 }
                    spacing: 8
                    padding: 2

                    Repeater {
                        id: messages

                        model: root.vm.messages

                        PickerTile {
                            id: chip

                            required property var modelData

                            objectName: "quickMessage"
                            width: Math.min(caption.implicitWidth + 20, chips.width - 2 * chips.padding)
                            height: 34
                            label: modelData.text
                            onTapped: root.vm.pick(modelData.id)

                            ScaledText {
                                id: caption

                                anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
                                text: chip.label
                                weight: Font.Bold
                            }
                        }
                    }
                }
            }

            AppText {
                anchors.centerIn: parent
                visible: messages.count === 0 && !root.vm.locked
                text: root.vm.tab === HokmQuickMessagePickerViewModel.Recent ? "هنوز پیامی استفاده نکرده‌اید."
                    : "پیامی برای نمایش وجود ندارد."
                weight: Font.DemiBold
                color: Qt.alpha(AppColors.sand, 0.7)
            }

            HokmChatCoinUnlockPrompt {
                id: prompt

                anchors.fill: parent
                vm: root.vm
                cost: 2000
                title: "پیام‌های ویژه قفل است"
                subtitle: `کل کل، دوستانه و ولتوران با ${cost} سکه در این بازی فعال می‌شوند`
            }
        }
    }
}
