import QtQuick
import QtQuick.Layouts
import Hokm.Shop
import Hokm.Widgets

PanelPage {
    id: root

    required property ShopViewModel vm

    readonly property int currentTab: vm.currentTab
    readonly property int stock: vm.stock

    objectName: "shopScreen"
    title: CommonTexts.shop
    scrollable: false
    spacing: 8
    onCurrentTabChanged: shelf.contentY = 0

    Grid {
        id: tabs

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        columns: 4
        spacing: 6

        Repeater {
            model: root.vm.tabs.length

            AppToggleButton {
                required property int index

                objectName: "shopTab"
                width: (tabs.width + tabs.spacing) / tabs.columns - tabs.spacing
                label: root.vm.tabs[index]
                fontSize: 13
                selected: index === root.currentTab
                onTapped: root.vm.selectTab(index)
            }
        }
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        radius: 14
        color: AppColors.shadowSoft(0.4)

        ScrollArea {
            id: shelf

            anchors.fill: parent
            contentHeight: grid.height

            Grid {
                id: grid

                readonly property int fit: Math.max(2, Math.min(4, Math.floor(shelf.width / 160)))
                readonly property real tileWidth: (shelf.width - 2 * padding + spacing) / fit - spacing

                anchors.horizontalCenter: parent.horizontalCenter
                // A short shelf has only the columns that it fills, so that its tiles stand in the middle.
                columns: Math.max(1, Math.min(fit, goods.count))
                padding: 12
                spacing: 12

                Repeater {
                    id: goods

                    model: root.vm.goods

                    ShopTile {
                        width: grid.tileWidth
                        height: 218
                        onTapped: root.vm.choose(goodId)
                    }
                }
            }
        }

        Spinner {
            anchors.centerIn: parent
            width: 36
            height: 36
            visible: root.stock === ShopViewModel.Loading || root.vm.claiming
        }

        ShopNotice {
            anchors.centerIn: parent
            width: parent.width - 48
            visible: root.stock === ShopViewModel.Empty || failed
            failed: root.stock === ShopViewModel.Unreachable
            onRetried: root.vm.reload()
        }
    }
}
