import QtQuick
import Hokm.Widgets

// The button of dialogs and forms: gold for the main action, outlined for another, red for one that destroys.
PressableWidget {
    id: root

    enum Kind { Primary, Secondary, Danger }

    property int kind: AppButton.Primary
    property string icon
    // Shows a spinner in place of the label.
    property bool busy: false
    property alias radius: face.radius
    property alias fontSize: caption.size
    property alias maxLines: caption.maxLines

    readonly property bool filled: kind === AppButton.Primary && !busy
    readonly property color ink: filled ? AppColors.umber : AppColors.paleGold

    // A tap while the button is not busy.
    signal clicked

    implicitWidth: caption.implicitWidth + (icon ? 25 : 0) + 40
    implicitHeight: 44
    opacity: enabled ? 1 : 0.45
    pressedScale: 0.96
    onTapped: if (!busy) clicked()

    Behavior on opacity {
        NumberAnimation { duration: 200 }
    }

    Surface {
        id: face

        anchors.fill: parent
        radius: 8
        fill: root.busy ? AppDecorations.bronzeFill
            : [AppDecorations.goldFill, AppColors.glassTint, Paint.vertical([AppColors.dangerFaceTop, AppColors.dangerFaceFoot])][root.kind]
        stroke: root.filled ? AppColors.cream : Qt.alpha(AppColors.apricot, root.busy ? 0.3 : 0.7)
        shadows: root.filled ? [Paint.shadow(Qt.alpha(AppColors.amber, 0.35), 8, 0, 2)] : []
    }

    Row {
        anchors.centerIn: parent
        visible: !root.busy
        spacing: 8

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.icon !== ""
            name: root.icon
            directional: root.icon.startsWith("arrow_")
            size: 17
            color: root.ink
        }

        ScaledText {
            id: caption

            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - (root.icon ? 41 : 16))
            text: root.label
            size: 13
            color: root.ink
        }
    }

    Spinner {
        anchors.centerIn: parent
        visible: root.busy
    }
}
