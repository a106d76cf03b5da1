import QtQuick
import Hokm.Widgets

// A square avatar.
PlayerAvatarBorder {
    radius: 0
    frameWidth: vip ? 2 : 1
    glowStrength: 0.85
}
