import QtQuick
import QtQuick.Layouts
import Hokm.Table
import Hokm.Widgets

// Slides in from the right in every language.
Item {
    id: root

    required property HokmGiftDrawerViewModel vm

    readonly property bool blocked: vm.blockedReason !== ""
    property real presence: 0

    Component.onCompleted: presence = Qt.binding(() => vm.closing ? 0 : 1)

    Behavior on presence {
        NumberAnimation { duration: root.vm.slideDuration; easing: Curves.easeOutCubic }
    }

    PointerBarrier {
        anchors.fill: panel
    }

    PickerPanel {
        id: panel

        objectName: "giftDrawer"
        x: root.width - root.presence * width
        y: 10
        width: Math.max(230, Math.min(400, root.width / 2))
        height: root.height - 20

        PickerHeader {
            size: 13
            centred: false
            title: Lang.pick({
                fa: "به بازیکنان بزرگ و حرفه‌ای هدیه دهید",
                en: "Send a gift to the great and professional players",
                ar: "أرسل هدية إلى اللاعبين الفرتان والمحترفين",
                tr: "Büyük ve profesyonel oyunculara hediye gönder"
            })
            onClosed: root.vm.close()
        }

        PickerDivider {}

        RowLayout {
            spacing: 6

            Icon {
                name: "workspace_premium"
                size: 18
                color: AppColors.vipGold
            }

            Paragraph {
                Layout.fillWidth: true
                maximumLineCount: 2
                size: 12
                weight: Font.Bold
                color: AppColors.sand
                text: Lang.pick(root.vm.isFree ? {
                    fa: "شما VIP هستید؛ ارسال هدیه رایگان است",
                    en: "You are VIP — sending gifts is free",
                    ar: "أنت VIP — إرسال الهدايا مجاني",
                    tr: "VIP’sin — hediye göndermek ücretsiz"
                } : {
                    fa: "ارسال هدیه برای اعضای VIP رایگان است",
                    en: "Sending gifts is free for VIP members",
                    ar: "إرسال الهدايا مجاني لأعضاء VIP",
                    tr: "Hediye göndermek VIP üyeler için ücretsizdir"
                })
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollArea {
                anchors.fill: parent
                enabled: !root.blocked
                contentHeight: grid.height

                Grid {
                    id: grid

                    // Leaves the scroll bar a gutter of its own at the trailing edge, clear of the tiles.
                    anchors { left: parent.left; right: parent.right; rightMargin: 12 }
                    columns: 2
                    spacing: 8

                    Repeater {
                        model: root.vm.gifts

                        GiftTile {
                            required property var modelData

                            width: (grid.width - grid.spacing) / 2
                            gift: modelData
                            isFree: root.vm.isFree
                            onTapped: root.vm.choose(gift.id, mapToItem(null, width / 2, height / 2))
                        }
                    }
                }
            }

            GiftQuotaNotice {
                anchors.fill: parent
                visible: root.blocked
                reason: root.vm.blockedReason
            }
        }
    }
}
