import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// One open exclusive table in the list: its host, its terms and its seats. A tap anywhere joins, unless it is full.
PressableWidget {
    id: root

    required property int index
    required property string tableNumber
    required property string tableAsset
    required property string hostName
    required property bool isPrivate
    required property bool full
    required property int humansFound
    required property int maxPlayers
    required property string entryText
    required property string prizeText
    required property string minLevelText
    required property string handsText
    required property string hittingText
    required property string seatsText

    signal join

    component Stat: Item {
        id: stat

        required property string caption
        required property string value
        property string icon
        property bool coin: false
        property bool highlighted: false

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.fillHeight: true

        Row {
            id: heading

            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
            width: Math.min(implicitWidth, stat.width - 4)
            spacing: 3

            CurrencyIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: stat.coin
                size: 12
            }
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: !stat.coin
                name: stat.icon
                size: 12
                color: AppColors.honey
            }
            ScaledText {
                width: Math.min(implicitWidth, stat.width - 20)
                height: 14
                text: stat.caption
                size: 10
                weight: stat.highlighted ? Font.Bold : Font.Medium
                color: stat.highlighted ? AppColors.sand : Qt.alpha(AppColors.sand, 0.62)
            }
        }
        ScaledText {
            anchors { left: parent.left; right: parent.right; top: heading.bottom; bottom: parent.bottom; margins: 3 }
            text: stat.value
            size: 14
            weight: Font.ExtraBold
            color: stat.highlighted ? AppColors.paleGold : AppColors.cream
        }
    }
    component Divider: Rectangle {
        Layout.preferredWidth: 1
        Layout.fillHeight: true
        Layout.topMargin: 8
        Layout.bottomMargin: 8
        color: Qt.alpha(AppColors.honey, 0.25)
    }

    objectName: "exclusiveTable"
    label: hostName
    implicitHeight: 176
    pressedScale: 0.98
    onTapped: if (!full) join()

    Surface {
        id: card

        anchors.fill: parent
        radius: 16
        fill: Paint.vertical([AppColors.tableRowTop, AppColors.tableRowFoot])
        stroke: Qt.alpha(AppColors.honey, root.full ? 0.4 : 0.8)
        strokeWidth: 1.5
        shadows: [Paint.shadow(AppColors.shadowSoft(0.45), 12, 0, 4)]
    }
    Surface {
        id: stripe

        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 1.5 }
        width: 7
        radius: 4
        opacity: root.full ? 0.35 : 1
        fill: Paint.vertical([AppColors.tableStripeTop, AppColors.tableStripeFoot])
    }
    ColumnLayout {
        anchors { fill: parent; leftMargin: stripe.width + 12; rightMargin: 12; topMargin: 10; bottomMargin: 10 }
        spacing: 8

        RowLayout {
            spacing: 10

            Picture {
                implicitWidth: 42
                implicitHeight: 42
                asset: "assets/images/profiles/profile_man.png"
                fit: Picture.Cover
                shape: Outline.Oval
                shadows: [Paint.shadow(Qt.alpha(AppColors.vipGold, 0.45), 8)]

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: "transparent"
                    border.color: AppColors.vipGold
                    border.width: 2
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                ScaledText {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 20
                    alignment: Text.AlignLeft
                    text: root.hostName
                    size: 15
                    weight: Font.ExtraBold
                    color: AppColors.cream
                    font.family: AppFonts.text
                }
                AppText {
                    // The table's owner, in words of its own rather than a union member's role.
                    text: Lang.pick({ fa: "مالک میز", en: "Owner", ar: "صاحب الطاولة", tr: "Masa sahibi" })
                    size: 10
                    color: Qt.alpha(AppColors.sand, 0.6)
                }
            }
            Surface {
                objectName: "privateChip"
                visible: root.isPrivate
                implicitWidth: privateRow.implicitWidth + 16
                implicitHeight: 24
                radius: 12
                fill: Qt.alpha(AppColors.amber, 0.22)
                stroke: Qt.alpha(AppColors.honey, 0.7)
                strokeWidth: 1

                Row {
                    id: privateRow

                    anchors.centerIn: parent
                    spacing: 3

                    Icon { anchors.verticalCenter: parent.verticalCenter; name: "lock"; size: 13; color: AppColors.paleGold }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Lang.pick({ fa: "خصوصی", en: "Private", ar: "خاصة", tr: "Özel" })
                        size: 11
                        weight: Font.Bold
                        color: AppColors.paleGold
                    }
                }
            }
            Surface {
                implicitWidth: identity.implicitWidth + 12
                implicitHeight: 40
                radius: 10
                fill: AppColors.shadowSoft(0.35)
                stroke: Qt.alpha(AppColors.honey, 0.45)
                strokeWidth: 1

                Row {
                    id: identity

                    anchors.centerIn: parent
                    spacing: 6

                    Picture {
                        width: 46
                        height: 30
                        asset: root.tableAsset
                        fit: Picture.Cover
                        radius: 5
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Lang.pick({ fa: "میز ", en: "Table ", ar: "طاولة ", tr: "Masa " }) + root.tableNumber
                        size: 12
                        weight: Font.ExtraBold
                        color: AppColors.paleGold
                    }
                }
            }
        }
        Surface {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 12
            fill: AppColors.shadowSoft(0.3)
            stroke: Qt.alpha(AppColors.honey, 0.2)
            strokeWidth: 1

            RowLayout {
                anchors.fill: parent
                spacing: 0

                Stat {
                    // A table's words for its fee; a level's card words it otherwise.
                    caption: Lang.pick({ fa: "سکه ورودی", en: "Entry fee", ar: "رسم الدخول", tr: "Giriş ücreti" })
                    value: root.entryText
                    coin: true
                }
                Divider {}
                Stat {
                    caption: CommonTexts.prize
                    value: root.prizeText
                    coin: true
                    highlighted: true
                }
                Divider {}
                Stat {
                    caption: Lang.pick({ fa: "حداقل سطح", en: "Min level", ar: "أدنى مستوى", tr: "Min. seviye" })
                    value: root.minLevelText
                    icon: "star"
                }
                Divider {}
                Stat {
                    caption: CommonTexts.hands
                    value: root.handsText
                    icon: "style"
                }
                Divider {}
                Stat {
                    caption: Lang.pick({ fa: "بر زدن", en: "Hitting", ar: "الضرب", tr: "Vurma" })
                    value: root.hittingText
                    icon: "back_hand"
                }
            }
        }
        RowLayout {
            spacing: 8

            Row {
                spacing: 4

                Repeater {
                    model: root.maxPlayers

                    Rectangle {
                        required property int index

                        anchors.verticalCenter: parent.verticalCenter
                        width: 10
                        height: 10
                        radius: 5
                        color: index < root.humansFound ? AppColors.vipGold : "transparent"
                        border.color: index < root.humansFound ? AppColors.paleGold : Qt.alpha(AppColors.honey, 0.6)
                        border.width: 1.5
                    }
                }
            }
            ScaledText {
                Layout.fillWidth: true
                Layout.preferredHeight: 18
                alignment: Text.AlignLeft
                text: root.seatsText
                size: 12
                weight: Font.Bold
                color: root.full ? AppColors.salmon : AppColors.paleGold
            }
            Surface {
                objectName: root.full ? "tableFull" : "joinTable"
                implicitWidth: joinRow.implicitWidth + 24
                implicitHeight: 30
                radius: 15
                fill: root.full ? Paint.vertical([AppColors.fullBadgeTop, AppColors.fullBadgeFoot]) : AppDecorations.goldFill
                stroke: root.full ? Qt.alpha(AppColors.salmon, 0.5) : AppColors.cream
                strokeWidth: 1

                Row {
                    id: joinRow

                    anchors.centerIn: parent
                    spacing: 4

                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        // A full table, in other words than a full union.
                        text: root.full ? Lang.pick({ fa: "پر شده", en: "Full", ar: "ممتلئة", tr: "Dolu" })
                            : CommonTexts.joinTable
                        size: 12
                        weight: Font.ExtraBold
                        color: root.full ? AppColors.fullBadgeInk : AppColors.umber
                    }
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !root.full
                        name: "login"
                        size: 15
                        color: AppColors.umber
                        directional: true
                    }
                }
            }
        }
    }
}
