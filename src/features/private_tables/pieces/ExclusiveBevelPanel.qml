import QtQuick
import Hokm.Widgets
import Hokm.PrivateTables

// The frosted, bevel-cornered frame of the exclusive tables' result, in a level's colours.
Item {
    id: root

    required property levelLook level
    default property alias content: body.data
    property real bevel: 20
    property real padding: 0
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding
    property bool highlighted: false
    property real borderInset: 5
    property real glowOpacity: 0.18
    // Drained of colour, as a loser's panel is.
    property bool gray: false

    readonly property real outlineInset: PrivateTablePieces.borderInset(width, height, bevel, borderInset)

    function tone(color: color, opacity: real): color {
        return Qt.alpha(gray ? Paint.gray(color) : color, opacity);
    }

    implicitWidth: body.childrenRect.width + leftPadding + rightPadding
    implicitHeight: body.childrenRect.height + topPadding + bottomPadding

    Surface {
        anchors.fill: parent
        shape: Outline.Bevel
        radius: root.bevel
        // The dark ground stands in for a blur of what lies behind, which is not drawn.
        fill: [
            root.tone(Paint.mix(AppColors.exclusiveGround, root.level.panelColor, 0.3), 0.8),
            root.tone(root.level.panelColor, 0.34),
            Paint.diagonal([root.tone(root.level.panelColor, root.highlighted ? 0.56 : 0.48),
                            root.tone(root.level.accent, root.highlighted ? 0.10 : 0.06)])]
        glows: [Paint.shadow(root.tone(root.level.accent, root.glowOpacity), root.highlighted ? 16 : 12, 0, 0,
                             root.highlighted ? 1 : 0)]
    }

    Item {
        id: body

        anchors {
            fill: parent
            leftMargin: root.leftPadding
            rightMargin: root.rightPadding
            topMargin: root.topPadding
            bottomMargin: root.bottomPadding
        }
    }

    Surface {
        x: root.outlineInset
        y: root.outlineInset
        width: root.width - 2 * root.outlineInset
        height: root.height - 2 * root.outlineInset
        shape: Outline.Bevel
        radius: PrivateTablePieces.borderBevel(root.width, root.height, root.bevel, root.borderInset)
        stroke: Paint.diagonal([root.tone(root.level.accent, 0.9),
                                root.tone(root.highlighted ? root.level.firstColor : root.level.gradient[2], 0.7),
                                root.tone(root.level.accent, 0.85)])
        strokeWidth: root.highlighted ? 2 : 1.4
    }
}
