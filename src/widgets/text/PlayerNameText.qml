import QtQuick
import Hokm.Widgets

// A player's name, in gold for a VIP.
Item {
    id: root

    required property string name
    property bool vip: false
    property alias size: plain.size
    // Held here rather than aliased, since compiled bindings can read a chain of aliases before it resolves.
    property int weight: Font.Black
    property alias color: plain.color
    property alias alignment: plain.alignment
    property alias gradientRadius: golden.gradientRadius

    implicitWidth: plain.implicitWidth
    implicitHeight: plain.implicitHeight

    ScaledText {
        id: plain

        anchors.fill: parent
        visible: !root.vip
        text: root.name
        weight: root.weight
        color: AppColors.nameDefault
    }

    GoldGradientText {
        id: golden

        anchors.left: root.alignment === Text.AlignRight ? undefined : parent.left
        anchors.right: root.alignment === Text.AlignRight ? parent.right : undefined
        width: root.alignment === Text.AlignHCenter ? root.width : Math.min(implicitWidth, root.width)
        height: root.height
        visible: root.vip
        text: root.vip ? root.name : ""
        size: root.size
        weight: root.weight
    }
}
