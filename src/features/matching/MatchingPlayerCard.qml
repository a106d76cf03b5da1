import QtQuick
import Hokm.Matching
import Hokm.Widgets

// One seat: its player, or a carousel of faces while one is being searched for.
MatchingGlossyBevel {
    id: root

    required property levelLook level
    required property bool searchPaused
    required property string roleLabel
    required property bool found
    required property string name
    required property string avatar
    required property int playerLevel
    required property bool vip
    required property var carousel
    required property int carouselStep

    readonly property real uiScale: Math.max(1, Math.min(1.38, width / 148))
    readonly property real avatarNameGap: Math.max(6, Math.min(10, 0.05 * width))
    readonly property real nameBadgeGap: Math.max(8, Math.min(12, 0.06 * width))
    readonly property real avatarRoom: badge.y - nameBadgeGap - nameLine.height - avatarNameGap - frame.y
    readonly property real avatarSize: avatarRoom > 0 ? Math.min(0.756 * width, avatarRoom) : 0.85 * 0.756 * width
    property int face: 0

    objectName: found ? "foundSeat" : "searchingSeat"
    glowColor: level.accent
    cornerRadius: width / 148 * 11

    Timer {
        running: root.visible && !root.found && !root.searchPaused
        interval: root.carouselStep
        repeat: true
        onTriggered: root.face = (root.face + 1) % root.carousel.length
    }

    GameplayLevelTitle {
        id: title

        x: 0.06 * root.width
        y: 0.05 * root.height
        width: root.width - 2 * x
        height: 16 * root.uiScale
        text: root.roleLabel
        size: 11 * root.uiScale
        colors: root.level.gradient
    }

    MatchingGlossyBevel {
        id: frame

        anchors.horizontalCenter: parent.horizontalCenter
        y: title.y + title.height + 0.03 * root.height
        width: root.avatarSize
        height: width
        glowColor: root.level.accent
        cornerRadius: 0.09 * width

        ProfileAvatarImage {
            anchors { fill: parent; margins: frame.strokeWidth }
            visible: !root.vip
            opacity: root.found ? 1 : 0.6
            avatar: root.found ? root.avatar : root.carousel[root.face] ?? ""
            shape: Outline.Bevel
            radius: frame.cornerRadius
            asynchronous: !root.found
        }

        Loader {
            anchors.centerIn: parent
            active: root.vip
            sourceComponent: PlayerAvatarBorder {
                avatar: root.avatar
                vip: true
                avatarSize: 0.9 * root.avatarSize
                radius: 0.18 * root.avatarSize
            }
        }
    }

    PlayerNameText {
        id: nameLine

        x: title.x
        y: frame.y + frame.height + root.avatarNameGap
        width: title.width
        height: 14 * root.uiScale
        name: root.found ? root.name : ""
        vip: root.vip
        size: 11 * root.uiScale
        weight: Font.ExtraBold
        gradientRadius: 10

        Rectangle {
            anchors.centerIn: parent
            visible: !root.found
            width: 0.55 * root.width
            height: 10
            radius: 4
            color: Qt.alpha(root.level.panelColor, 0.45)
        }
    }

    LevelVipBadge {
        id: badge

        x: title.x
        y: 0.955 * root.height - height
        width: title.width
        height: 22 * root.uiScale
        level: root.level
        text: root.found ? root.playerLevel : "--"
        vip: root.vip
        fontSize: 14 * root.uiScale
    }
}
