import QtQuick
import QtQuick.Layouts
import Hokm.Table
import Hokm.Widgets

// One player of the result: crowned, or grey apart from what they have lost.
Item {
    id: root

    required property GameEndViewModel vm
    // A PlayerResult.
    required property var player
    // The avatar stands at the end of the reading direction.
    property bool mirrored: false
    readonly property alias avatar: avatar

    readonly property bool won: player.won
    readonly property bool avatarOnRight: mirrored !== Lang.rtl
    readonly property real strength: won ? 1 : 0.82

    function shade(color: color, opacity: real): color {
        return Qt.alpha(won ? color : Paint.gray(color), opacity);
    }

    objectName: won ? "winnerTile" : "loserTile"
    implicitHeight: Math.max(avatar.height, details.implicitHeight) + 16
    LayoutMirroring.enabled: avatarOnRight
    LayoutMirroring.childrenInherit: true

    Surface {
        anchors.fill: parent
        opacity: root.strength
        shape: Outline.Bevel
        radius: 9
        fill: Paint.diagonal([
            root.shade(root.vm.panelColor, root.won ? 0.56 : 0.34),
            Paint.over(root.shade(root.vm.accent, root.won ? 0.1 : 0.04), root.shade(root.vm.panelColor, 0.28))])
        stroke: root.shade(root.vm.accent, root.won ? 0.72 : 0.28)
        shadows: root.won ? [Paint.shadow(Qt.alpha(root.vm.accent, 0.22), 10, 0, 0, 0.5)] : []
    }

    PlayerAvatarBorder {
        id: avatar

        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
        opacity: root.strength
        avatar: root.player.avatar
        vip: root.player.isVip && root.won
        grayscale: !root.won
        radius: 8
    }

    ColumnLayout {
        id: details

        anchors { left: avatar.right; leftMargin: 8; right: parent.right; rightMargin: 10; top: parent.top; topMargin: 8 }
        spacing: 2

        PlayerNameText {
            Layout.rightMargin: root.won ? 12 : 0
            Layout.fillWidth: true
            opacity: root.strength
            name: root.player.name
            vip: root.player.isVip && root.won
            size: 11
            weight: Font.ExtraBold
            color: root.shade(AppColors.paleGold, 1)
            alignment: Text.AlignLeft
        }

        GameEndLevelBadge {
            Layout.fillWidth: true
            Layout.topMargin: 2
            Layout.bottomMargin: 2
            opacity: root.strength
            level: root.player.level
            vip: root.player.isVip
            gray: !root.won
        }

        GameEndDeltaRow {
            Layout.maximumWidth: details.width
            delta: root.player.coinDelta
        }

        GameEndDeltaRow {
            Layout.maximumWidth: details.width
            kind: CurrencyIcon.Cup
            delta: root.player.cupDelta
        }
    }

    // Its side follows the place of the tile in its team, not the reading direction.
    Picture {
        x: root.mirrored ? -4 : root.width + 4 - width
        y: -6
        width: 26
        height: 26
        visible: root.won
        rotation: (root.mirrored ? -180 : 180) / 7
        asset: "assets/images/icons/crown_number_1.png"
        shadows: [Paint.shadow(Qt.alpha(AppColors.amber, 0.5), 8, 0, 2)]
    }
}
