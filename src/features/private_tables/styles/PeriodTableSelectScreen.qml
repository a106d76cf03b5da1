import QtQuick
import QtQuick.Layouts
import Hokm.Widgets
import Hokm.PrivateTables

// The tables a host may play on; those not owned are locked, with the way to the shop.
Item {
    id: root

    required property PeriodTableSelectViewModel vm

    readonly property int columns: Metrics.breakpoints.periodTablePickerCrossAxisCount

    ScreenBackground {}

    ColumnLayout {
        anchors {
            fill: parent
            leftMargin: Metrics.breakpoints.pageContentHorizontalPadding
            rightMargin: Metrics.breakpoints.pageContentHorizontalPadding
            topMargin: Metrics.breakpoints.gameplayHeadlineTopSpacing
            bottomMargin: 14
        }
        spacing: 10

        GameplayLevelHeadline {
            Layout.fillWidth: true
            title: Lang.pick({ fa: "انتخاب میز", en: "Choose Table", ar: "اختر الطاولة", tr: "Masa seç" })
        }

        ScaledText {
            Layout.fillWidth: true
            text: Lang.pick({
                fa: "میز دلخواهت را انتخاب کن و بازی دوستانه‌ات را خاص‌تر کن",
                en: "Pick your favorite table and make your friendly game stand out",
                ar: "اختر طاولتك المفضلة واجعل لعبتك الودية مميزة",
                tr: "En sevdiğin masayı seç, dostça oyununu öne çıkar"
            })
            size: 13
            color: AppColors.sand
        }

        GridView {
            id: grid

            readonly property real gap: 10
            readonly property real tileWidth: (width - (root.columns - 1) * gap) / root.columns

            objectName: "tables"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            // The cells share the width evenly; each tile moves within its cell so that only the gaps lie between.
            cellWidth: width / root.columns
            cellHeight: tileWidth / 1.42 + gap
            bottomMargin: 8
            boundsBehavior: Flickable.DragAndOvershootBounds
            model: root.vm.tiles
            LayoutMirroring.enabled: Lang.rtl

            delegate: Item {
                id: cell

                required property int index
                required property string tableAsset
                required property bool unlocked
                required property bool selected

                width: grid.cellWidth
                height: grid.cellHeight

                PeriodTablePickerTile {
                    readonly property int column: cell.index % root.columns

                    objectName: "table" + cell.index
                    x: (Lang.rtl ? root.columns - 1 - column : column) * (grid.tileWidth + grid.gap - grid.cellWidth)
                    width: grid.tileWidth
                    height: grid.tileWidth / 1.42
                    tableAsset: cell.tableAsset
                    unlocked: cell.unlocked
                    selected: cell.selected
                    onTapped: root.vm.choose(cell.index)
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: notice.implicitHeight
            visible: opacity > 0
            opacity: root.vm.noticeVisible ? 1 : 0

            Behavior on opacity { NumberAnimation { duration: 220 } }

            Rectangle {
                id: notice

                anchors.fill: parent
                implicitHeight: noticeRow.implicitHeight + 16
                radius: 12
                color: Qt.alpha(AppColors.umber, 0.94)
                border { color: Qt.alpha(AppColors.amber, 0.6); width: 1 }

                RowLayout {
                    id: noticeRow

                    anchors { fill: parent; leftMargin: 12; rightMargin: 8 }
                    spacing: 8

                    Icon { name: "lock"; size: 18; color: AppColors.apricot }

                    Paragraph {
                        Layout.fillWidth: true
                        text: Lang.pick({
                            fa: "این میز قفل است. از فروشگاه میز بازی بخر.",
                            en: "This table is locked. Buy it from the shop.",
                            ar: "هذه الطاولة مقفلة. اشترها من المتجر.",
                            tr: "Bu masa kilitli. Mağazadan satın al."
                        })
                        size: 12
                        color: AppColors.sand
                    }

                    TextLink {
                        objectName: "shopLink"
                        outlined: true
                        label: Lang.pick({ fa: "میز بازی", en: "Game Tables", ar: "طاولات اللعب", tr: "Oyun Masaları" })
                        onTapped: root.vm.openShop()
                    }

                    PressableWidget {
                        Layout.preferredWidth: 28
                        Layout.preferredHeight: 28
                        label: CommonTexts.close
                        onTapped: root.vm.hideNotice()

                        Icon { anchors.centerIn: parent; name: "close"; size: 18; color: AppColors.sand }
                    }
                }
            }
        }

        AppButton {
            objectName: "confirm"
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            label: Lang.pick({ fa: "تأیید انتخاب", en: "Confirm", ar: "تأكيد الاختيار", tr: "Onayla" })
            onTapped: root.vm.confirm()
        }
    }
}
