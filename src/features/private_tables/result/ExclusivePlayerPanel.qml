import QtQuick
import QtQuick.Layouts
import Hokm.Widgets
import Hokm.Table
import Hokm.PrivateTables

// One player of an exclusive table's result: crowned and bright, or grey apart from the coins that were lost.
ExclusiveBevelPanel {
    id: root

    // A PlayerResult.
    required property var player
    // The avatar stands at the end of the reading direction.
    property bool mirrored: false
    readonly property alias avatar: avatar
    readonly property bool won: player.won
    readonly property bool avatarOnRight: mirrored !== Lang.rtl

    function shade(color: color): color {
        return won ? color : Paint.gray(color);
    }

    objectName: won ? "winnerPanel" : "loserPanel"
    // The row that holds it decides its width.
    implicitWidth: 140
    implicitHeight: Math.max(avatar.height, details.implicitHeight + 16)
    bevel: 9
    borderInset: 2
    highlighted: won
    glowOpacity: won ? 0.16 : 0.06
    gray: !won
    LayoutMirroring.enabled: avatarOnRight
    LayoutMirroring.childrenInherit: true

    RowLayout {
        width: root.width
        height: root.height
        spacing: 0

        PlayerAvatarSideBorder {
            id: avatar

            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: avatarSize
            Layout.preferredHeight: avatarSize
            avatarSize: root.width <= 12 ? 56 : Math.max(56, Math.min(72, 0.34 * root.width))
            avatar: root.player.avatar
            // The gold frame greys with the rest of a loser's panel.
            vip: root.player.isVip && root.won
            grayscale: !root.won
        }

        ColumnLayout {
            id: details

            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            spacing: 5

            PlayerNameText {
                Layout.fillWidth: true
                name: root.player.name
                vip: root.player.isVip && root.won
                size: 11
                weight: Font.ExtraBold
                color: root.shade(AppColors.paleGold)
                alignment: Text.AlignLeft
            }

            GameEndLevelBadge {
                Layout.fillWidth: true
                level: root.player.level
                vip: root.player.isVip
                gray: !root.won
            }

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 18

                GameEndDeltaRow {
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: parent.left
                    width: Math.min(implicitWidth, parent.width)
                    delta: root.player.coinDelta
                }
            }
        }
    }

    Picture {
        objectName: "winnerCrown"
        readonly property bool atLeft: root.avatarOnRight

        // At the corner away from the avatar.
        x: atLeft ? -4 : root.width + 4 - width
        y: -6
        width: 30
        height: 30
        visible: root.won
        rotation: (atLeft ? -180 : 180) / 7
        asset: "assets/images/icons/crown_number_1.png"
        shadows: [Paint.shadow(Qt.alpha(AppColors.amber, 0.5), 8, 0, 2)]
    }
}
