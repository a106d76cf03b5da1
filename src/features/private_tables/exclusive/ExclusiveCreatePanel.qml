import QtQuick
import QtQuick.Layouts
import Hokm.PrivateTables
import Hokm.Widgets

// The terms of a new exclusive table, under the VIP veil while the player has no VIP period.
FocusScope {
    id: root

    required property ExclusiveHostViewModel host
    required property int playerCount
    readonly property bool landscape: Metrics.breakpoints.isLandscape

    component RangeLine: AppText {
        Layout.fillWidth: true
        Layout.topMargin: -4
        size: 10.5
        weight: Font.Medium
        color: Qt.alpha(AppColors.sand, 0.6)
    }

    ExclusiveCreatePanelViewModel {
        id: form

        host: root.host
        playerCount: root.playerCount
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        PeriodTableSelectorButton {
            objectName: "tableStyle"
            Layout.fillWidth: true
            tableAsset: form.tableAsset
            onTapped: form.pickTable()
        }
        AppGlossyContainer {
            Layout.fillWidth: true
            Layout.fillHeight: true
            strong: false

            ScrollArea {
                id: scroll

                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: createButton.top; margins: 12 }
                contentHeight: terms.implicitHeight

                ColumnLayout {
                    id: terms

                    width: scroll.width
                    spacing: root.landscape ? 6 : 10

                    ExclusiveValueStepperRow {
                        id: entryCoins

                        objectName: "entryCoins"
                        Layout.fillWidth: true
                        label: Lang.pick({ fa: "سکه ورودی", en: "Entry coins", ar: "عملات الدخول", tr: "Giriş jetonu" })
                        value: form.entryCoins
                        minimum: form.entryCoinsMinimum
                        maximum: form.entryCoinsMaximum
                        step: form.entryCoinsStep
                        text: form.entryCoinsText
                        onEdited: text => form.editEntryCoins(text)
                        onCommitted: form.commitEntryCoins()
                        onFieldFocusedChanged: if (!fieldFocused) form.commitEntryCoins()
                        onDecremented: form.decrementEntryCoins()
                        onIncremented: form.incrementEntryCoins()
                    }
                    RangeLine { text: form.coinRangeText }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8

                        AppText {
                            Layout.fillWidth: true
                            text: CommonTexts.prize
                            size: 13
                            weight: Font.Bold
                            color: AppColors.sand
                        }
                        Surface {
                            implicitWidth: prize.implicitWidth + 20
                            implicitHeight: 34
                            radius: 10
                            fill: Qt.alpha(AppColors.amber, 0.18)
                            stroke: Qt.alpha(AppColors.vipGold, 0.7)
                            strokeWidth: 1

                            Row {
                                id: prize

                                anchors.centerIn: parent
                                spacing: 6

                                AppText {
                                    objectName: "prize"
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: form.prizeText
                                    size: 15
                                    weight: Font.ExtraBold
                                    color: AppColors.paleGold
                                }
                                CurrencyIcon { anchors.verticalCenter: parent.verticalCenter; size: 18 }
                                Surface {
                                    anchors.verticalCenter: parent.verticalCenter
                                    implicitWidth: 26
                                    implicitHeight: 18
                                    radius: 9
                                    fill: AppDecorations.goldFill

                                    AppText {
                                        anchors.centerIn: parent
                                        text: "×۲"
                                        size: 10
                                        weight: Font.ExtraBold
                                        color: AppColors.umber
                                    }
                                }
                            }
                        }
                    }
                    ExclusiveValueStepperRow {
                        id: minLevel

                        objectName: "minLevel"
                        Layout.fillWidth: true
                        label: Lang.pick({
                            fa: "حداقل سطح بازیکن",
                            en: "Minimum player level",
                            ar: "أدنى مستوى للاعب",
                            tr: "En düşük oyuncu seviyesi"
                        })
                        value: form.minLevel
                        minimum: form.minLevelMinimum
                        maximum: form.minLevelMaximum
                        text: form.minLevelText
                        onEdited: text => form.editMinLevel(text)
                        onCommitted: form.commitMinLevel()
                        onFieldFocusedChanged: if (!fieldFocused) form.commitMinLevel()
                        onDecremented: form.decrementMinLevel()
                        onIncremented: form.incrementMinLevel()
                    }
                    RangeLine { text: form.levelRangeText }
                    PeriodHandCountSelector {
                        Layout.fillWidth: true
                        handCount: form.handCount
                        maxPlayers: root.playerCount
                        onChosen: count => form.setHandCount(count)
                    }
                    ExclusiveCheckboxOptionRow {
                        objectName: "privateTable"
                        Layout.fillWidth: true
                        label: Lang.pick({ fa: "میز خصوصی", en: "Private table", ar: "طاولة خاصة", tr: "Özel masa" })
                        checked: form.isPrivate
                        onToggled: checked => form.setPrivate(checked)
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 6

                        Icon { Layout.alignment: Qt.AlignTop; name: "lock"; size: 14; color: AppColors.honey }
                        Paragraph {
                            Layout.fillWidth: true
                            text: Lang.pick({
                                fa: "میزهای خصوصی در فهرست میزهای قابل پیوستن نمایش داده نمی‌شوند. برای پیوستن به میز خصوصی، باید کد میز را جست‌وجو کنید.",
                                en: "Private tables are not shown in the joinable table list. To join a private table, search for its table code.",
                                ar: "لا تظهر الطاولات الخاصة في قائمة الطاولات المتاحة للانضمام. للانضمام إلى طاولة خاصة، ابحث عن رمزها.",
                                tr: "Özel masalar katılınabilir masalar listesinde gösterilmez. Özel bir masaya katılmak için masa kodunu arayın."
                            })
                            size: 11
                            color: Qt.alpha(AppColors.sand, 0.72)
                        }
                    }
                    ExclusiveCheckboxOptionRow {
                        objectName: "allowHitting"
                        Layout.fillWidth: true
                        label: Lang.pick({ fa: "امکان بر زدن", en: "Allow hitting", ar: "السماح بالضرب", tr: "Vurmaya izin ver" })
                        checked: form.allowsHitting
                        onToggled: checked => form.setAllowsHitting(checked)
                    }
                }
            }
            AppButton {
                id: createButton

                objectName: "createTable"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
                busy: form.creating
                label: CommonTexts.createTable
                onClicked: form.create()
            }
        }
    }
    // A press anywhere outside the field being typed in takes the keyboard from it, which commits what it holds,
    // before the press goes on to whatever lies beneath.
    MouseArea {
        anchors.fill: parent
        enabled: entryCoins.fieldFocused || minLevel.fieldFocused
        onPressed: mouse => {
            const field = entryCoins.fieldFocused ? entryCoins.field : minLevel.field;
            const inside = field.contains(mapToItem(field, mouse.x, mouse.y));
            if (!inside)
                focusSink.forceActiveFocus();
            mouse.accepted = false;
        }
    }
    Item {
        id: focusSink
    }
    ExclusiveVipCreateOverlay {
        anchors.fill: parent
        visible: !root.host.vipActive
    }
}
