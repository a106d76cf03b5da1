import QtQuick
import QtQuick.Layouts
import Hokm.Ranking
import Hokm.Widgets

// The board: its countdown, its rows, and the player's own row pinned under them.
UnionPanelContainer {
    id: root

    required property RankingViewModel vm
    readonly property int period: vm.period

    colors: [AppColors.darkBronze, AppColors.umber]
    onPeriodChanged: list.positionViewAtBeginning()

    ColumnLayout {
        anchors { fill: parent; topMargin: 10 }
        spacing: 0

        CreamSurface {
            Layout.fillWidth: true
            Layout.margins: 10
            Layout.topMargin: 0
            implicitHeight: 32
            visible: root.vm.countdown !== ""
            banner: true

            Row {
                anchors.centerIn: parent
                spacing: 6

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "schedule"
                    size: 16
                    color: AppColors.darkBronze
                }
                ScaledText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, root.width - 64)
                    text: root.vm.countdown
                    color: AppColors.darkBronze
                }
            }
        }
        TableHeader {
            TableHeading { text: CommonTexts.rank; share: 2; divider: false }
            TableHeading { text: Lang.pick({ fa: "حاکم", en: "Ruler", ar: "الحاكم", tr: "Hâkim" }); share: 5 }
            TableHeading { text: CommonTexts.prize; visible: root.vm.hasPrizes }
            TableHeading { text: CommonTexts.score }
        }
        AppListView {
            id: list

            Layout.fillWidth: true
            Layout.fillHeight: true
            model: root.vm.rows

            delegate: TableRow {
                id: row

                required property int rank
                required property string displayName
                required property string avatarAsset
                required property int level
                required property bool isVip
                required property real prize
                required property real score

                objectName: "rankingRow"
                height: 64
                label: displayName
                onTapped: root.vm.openPlayer(index)

                UnionRankBadge { place: row.rank }
                PlayerCell { name: row.displayName; avatar: row.avatarAsset; level: row.level; vip: row.isVip; avatarSize: 46 }
                AmountCell {
                    visible: root.vm.hasPrizes
                    amount: row.prize
                    kind: root.vm.paysCoins ? CurrencyIcon.Coin : CurrencyIcon.Cup
                    iconSize: root.vm.paysCoins ? 16 : 20
                }
                AmountCell { amount: row.score }
            }
        }
        Surface {
            Layout.fillWidth: true
            implicitHeight: 68
            shape: Outline.RoundedBottom
            radius: 13
            fill: Paint.vertical([AppColors.toggleTop, AppColors.darkBronze])

            Rectangle {
                width: parent.width
                height: 1.5
                color: AppColors.honey
            }
            RowLayout {
                anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
                spacing: 0

                UnionRankBadge { place: root.vm.owner.rank }
                PlayerCell {
                    name: root.vm.owner.displayName
                    avatar: root.vm.owner.avatarAsset
                    level: root.vm.owner.level
                    vip: root.vm.owner.isVip
                    avatarSize: 46
                }
                AmountCell { amount: root.vm.owner.score; share: root.vm.hasPrizes ? 6 : 3 }
            }
        }
    }
}
