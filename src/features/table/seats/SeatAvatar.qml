import QtQuick
import Hokm.Widgets
import Hokm.Table

// The picture on a name plate, with the turn timer, the hakem's crown and the VIP label.
Item {
    id: root

    property real size
    property alias avatar: picture.avatar
    property bool vip
    property bool empty
    property bool grey
    property bool crowned
    property bool crownOnLeft
    property bool timed
    property alias turnProgress: timer.progress
    // Also while it is hidden: the crown's flight lands on it.
    readonly property alias crownBadge: crown

    width: size + 3
    height: width

    Rectangle {
        anchors.fill: parent
        visible: root.empty
        radius: 0.2 * root.size
        color: AppColors.shadowSoft(0.35)
        border.color: AppColors.white(0.14)
    }

    PlayerAvatarBorder {
        id: picture

        anchors.fill: parent
        visible: !root.empty
        vip: root.vip
        grayscale: root.grey
        avatarSize: root.size
        frameWidth: root.vip ? 2.5 : 1.5
        radius: 0.2 * root.size
    }

    HokmTurnTimerBorder {
        id: timer

        objectName: "turnTimer"
        anchors { fill: parent; margins: -Math.round(0.06 * root.size) }
        visible: root.timed
        avatarSize: root.size
        wedgeColor: AppColors.turnWedge
        arcColor: AppColors.paleGold
    }

    Picture {
        id: crown

        objectName: "hakemCrown"
        x: root.crownOnLeft ? -10 : root.width - width + 10
        y: -10
        width: 28
        height: 23
        visible: root.crowned
        asset: "assets/images/icons/crown_hakem.png"
        grayscale: root.grey
        resolution: 2

        transform: Rotation {
            origin { x: crown.width * (root.crownOnLeft ? 0.425 : 0.575); y: 0.95 * crown.height }
            angle: root.crownOnLeft ? -24 : 24
        }
    }

    // Its edges on whole pixels, where both renderers draw them alike.
    Surface {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: -2 }
        width: label.implicitWidth + 10
        height: 12
        visible: root.vip
        radius: 4
        fill: Paint.horizontal([Qt.alpha(AppColors.vipTagShade, 0.88), AppColors.shadowSoft(0.72)])
        stroke: Qt.alpha(AppColors.paleGold, 0.9)
        strokeWidth: 0.9
        shadows: [Paint.shadow(Qt.alpha(AppColors.vipGold, 0.28), 4)]

        GoldGradientText {
            id: label

            anchors.centerIn: parent
            text: "VIP"
            size: 7.5
            letterSpacing: 0.6
            gradientRadius: 3.5
        }
    }
}
