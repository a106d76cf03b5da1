import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// Who is playing and what they own: the right rail of a landscape window, or a strip across the top.
FirstPlayGuideDim {
    id: root

    property bool vertical: false

    implicitWidth: Metrics.breakpoints.homeHeaderRailWidth
    implicitHeight: 130

    NotchedPanel {
        id: panel

        anchors.centerIn: parent
        width: root.vertical ? root.width : Math.min(root.width - 16, Metrics.breakpoints.plainPageMaxWidth)
        height: root.vertical ? root.height : root.height - 18
        shape: root.vertical ? Outline.RightRail : Outline.Notched
    }

    GridLayout {
        readonly property real room: panel.height - 52

        anchors.centerIn: panel
        width: panel.width - (root.vertical ? 20 : 56)
        height: root.vertical ? Math.max(room, implicitHeight) : panel.height - 18
        scale: root.vertical ? room / height : 1
        columns: root.vertical ? 1 : 4
        columnSpacing: 12
        rowSpacing: 12

        PressableWidget {
            objectName: "header-avatar"
            Layout.alignment: Qt.AlignCenter
            implicitWidth: avatar.size
            implicitHeight: avatar.size
            label: PlayerSummary.name
            onTapped: HomeMenu.openProfile()

            PlayerAvatarVipSweepBorder {
                id: avatar

                size: Math.min(80, 0.62 * panel.width)
                avatar: PlayerSummary.avatar
                vip: PlayerSummary.vip
            }
        }

        ColumnLayout {
            Layout.fillHeight: false
            Layout.preferredWidth: 1
            spacing: 6

            PlayerNameText {
                Layout.fillWidth: true
                name: PlayerSummary.name
                vip: PlayerSummary.vip
                size: 15
            }

            PressableWidget {
                objectName: "header-vip"
                Layout.fillWidth: true
                implicitHeight: 44
                label: "VIP"
                onTapped: HomeMenu.openVip()

                Picture {
                    anchors.fill: parent
                    asset: AppAssets.vipBadge(PlayerSummary.vip, Lang.code)
                }
            }
        }

        Item {
            Layout.alignment: Qt.AlignCenter
            Layout.fillHeight: true
            implicitWidth: wave.width
            implicitHeight: wave.height

            LevelWaveCircle {
                id: wave

                anchors.centerIn: parent
                width: 56
                height: 56
                level: PlayerSummary.level
                progress: PlayerSummary.levelProgress
            }
        }

        Column {
            id: balances

            readonly property real pillWidth: root.vertical ? panel.width - 20 : Math.min(120, panel.width / 4)

            Layout.alignment: Qt.AlignCenter
            spacing: root.vertical ? 10 : 4

            BalancePill {
                objectName: "header-coins"
                width: balances.pillWidth
                amount: PlayerSummary.coins
                onTapped: HomeMenu.openShop()
            }

            BalancePill {
                objectName: "header-as"
                width: balances.pillWidth
                kind: CurrencyIcon.As
                amount: PlayerSummary.aces
                onTapped: HomeMenu.openAsShop()
            }

            BalancePill {
                objectName: "header-cups"
                width: balances.pillWidth
                kind: CurrencyIcon.Cup
                amount: PlayerSummary.cups
                onTapped: HomeMenu.openRanking()
            }
        }
    }
}
