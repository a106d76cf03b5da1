import QtQuick
import QtQuick.Layouts
import Hokm.Academy
import Hokm.Widgets

// The illustration of a chapter, by its name in data/origin_story.json.
Loader {
    id: root

    required property OriginStoryViewModel vm
    required property string visual

    component StoryCard: HokmPlayingCardWidget {
        elevation: 4
        useSelectedDeck: false
    }

    component Illustration: Picture {
        Layout.fillWidth: true
        Layout.preferredHeight: width / aspectRatio
        fit: Picture.Cover
        radius: 12
        asynchronous: true
    }

    Layout.fillWidth: true
    Layout.topMargin: 4
    visible: visual !== ""
    sourceComponent: ({ modernCards, suitElements, days365, trumpPower, fiveCards, teamTable, termChips })[visual] ?? null

    Component {
        id: modernCards

        FeltStage {
            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: 6

                StoryCard { width: 46; cardId: "ace_of_spades"; rotation: -4.3 }
                StoryCard { width: 46; cardId: "king_of_hearts"; rotation: -1.4 }
                StoryCard { width: 46; cardId: "queen_of_diamonds"; rotation: 1.4 }
                StoryCard { width: 46; cardId: "jack_of_clubs"; rotation: 4.3 }
            }

            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: 16

                Repeater {
                    model: [
                        { symbol: "♠", name: { fa: "پیک", en: "Spades", ar: "بستوني", tr: "Maça" } },
                        { symbol: "♥", name: { fa: "دل", en: "Hearts", ar: "كبة", tr: "Kupa" } },
                        { symbol: "♦", name: { fa: "خشت", en: "Diamonds", ar: "ديناري", tr: "Karo" } },
                        { symbol: "♣", name: { fa: "گشنیز", en: "Clubs", ar: "سباتي", tr: "Sinek" } }
                    ]

                    Row {
                        id: suit

                        required property var modelData

                        spacing: 4

                        SuitMark {
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: suit.modelData.symbol
                            size: 13
                        }

                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: Lang.pick(suit.modelData.name)
                            size: 12
                            color: AcademyColors.secondary
                        }
                    }
                }
            }
        }
    }

    Component {
        id: suitElements

        FeltStage {
            Illustration { asset: "assets/images/onboarding/origin_suit_elements.png" }

            GridLayout {
                columns: 2
                rowSpacing: 8
                columnSpacing: 8

                Repeater {
                    model: root.vm.suits

                    SuitSymbolTile {}
                }
            }
        }
    }

    Component {
        id: days365

        FeltStage {
            Illustration { asset: "assets/images/onboarding/origin_365_days.png" }

            AcademyNote {
                centred: true
                text: Lang.pick({
                    fa: "۳۶۴ + ۱ جوکر = ۳۶۵ روز سال",
                    en: "364 + 1 joker = 365 days in a year",
                    ar: "364 + جوكر واحد = 365 يوماً في السنة",
                    tr: "364 + 1 joker = yıldaki 365 gün"
                })
            }
        }
    }

    Component {
        id: trumpPower

        FeltStage {
            GoldChip {
                text: Lang.pick({ en: "Hokm:", tr: "Hokm:", fa: "حکم:", ar: "الحكم:" })
                suit: "♠"
            }

            Grid {
                Layout.alignment: Qt.AlignHCenter
                columns: 3
                columnSpacing: 14
                rowSpacing: 6
                horizontalItemAlignment: Grid.AlignHCenter
                verticalItemAlignment: Grid.AlignVCenter

                StoryCard { width: 52; cardId: "ace_of_hearts" }
                Icon { name: "chevron_left"; directional: true; size: 26 }
                StoryCard { width: 52; cardId: "2_of_spades"; highlighted: true }

                AcademyChip { text: Lang.pick({ en: "Ace of hearts", tr: "Kupa ası", fa: "آس دل", ar: "آس الكبة" }) }
                Item { width: 1; height: 1 }

                AcademyChip {
                    text: Lang.pick({ en: "Winner", tr: "Kazanan", fa: "برنده", ar: "الفائز" })
                    ink: AcademyColors.correct
                }
            }
        }
    }

    Component {
        id: fiveCards

        FeltStage {
            Item {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 148
                implicitHeight: 80.6

                Repeater {
                    model: ["ace_of_hearts", "queen_of_hearts", "9_of_hearts", "king_of_spades", "3_of_diamonds"]

                    StoryCard {
                        required property int index
                        required property string modelData

                        x: 26 * index
                        y: 6 + 4 * Math.abs(index - 2)
                        width: 44
                        rotation: 6.9 * (index - 2)
                        cardId: modelData
                    }
                }
            }
        }
    }

    Component {
        id: teamTable

        MiniTableView {
            readonly property string opponent: Lang.pick({ en: "Opponent", tr: "Rakip", fa: "حریف", ar: "الخصم" })

            seats: [
                { position: "top", label: Lang.pick({ en: "Your partner", tr: "Partnerin", fa: "شریک شما", ar: "شريكك" }) },
                { position: "left", label: opponent },
                { position: "right", label: opponent },
                { position: "bottom", label: CommonTexts.you, highlighted: true }
            ]
        }
    }

    Component {
        id: termChips

        Flow {
            spacing: 8

            Repeater {
                model: root.vm.lines("terms")

                GoldChip {
                    required property string modelData

                    text: modelData
                    size: 11.5
                    padding: 12
                    radius: 20
                }
            }
        }
    }
}
