import QtQuick
import QtQuick.Layouts
import Hokm.Settings
import Hokm.Widgets

ConstrainedDialogChild {
    id: root

    required property CardDeckViewModel vm


    BevelPanel {
        spacing: 10

        RowLayout {
            Layout.fillWidth: true

            GoldGradientText {
                Layout.fillWidth: true
                text: CommonTexts.playingCards
                size: 18
            }

            AppCircularBackButton {
                objectName: "closeDecks"
                implicitWidth: 36
                implicitHeight: 36
                onTapped: root.vm.close()
            }
        }

        Paragraph {
            Layout.fillWidth: true
            LayoutMirroring.enabled: false
            horizontalAlignment: Text.AlignRight
            maximumLineCount: 2
            size: 11
            color: AppColors.sand
            text: Lang.pick({
                fa: "طرح کارت خود را برای بازی انتخاب کنید.",
                en: "Choose the card design used for you in games.",
                ar: "اختر تصميم الأوراق الذي تلعب به.",
                tr: "Oyunlarda senin için kullanılacak kâğıt tasarımını seç."
            })
        }

        ScrollArea {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, root.height / 2)
            // Room for a tile that swells under the pointer.
            contentHeight: grid.implicitHeight + 2 * grid.y

            GridLayout {
                id: grid

                readonly property real cell: (width - 2 * columnSpacing) / 3

                x: 6
                y: 6
                width: parent.width - 2 * x
                columns: 3
                rowSpacing: 10
                columnSpacing: 10

                Repeater {
                    model: root.vm.decks

                    DeckTile {
                        Layout.preferredWidth: grid.cell
                        Layout.preferredHeight: grid.cell / 0.56
                        onTapped: root.vm.choose(deckId)
                    }
                }
            }
        }

        TextLink {
            objectName: "browseCards"
            Layout.fillWidth: true
            outlined: true
            Layout.topMargin: 12
            label: Lang.pick({ fa: "مشاهده کارت‌ها در فروشگاه", en: "Browse cards in the shop", ar: "تصفح الأوراق في المتجر", tr: "Mağazada kâğıtlara göz at" })
            onTapped: root.vm.openShop()
        }
    }
}
