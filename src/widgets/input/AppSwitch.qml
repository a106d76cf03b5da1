import QtQuick
import Hokm.Widgets

// On or off. A tap is only reported; switching is up to its owner.
PressableWidget {
    id: root

    property bool checked: false
    property real position: checked ? 1 : 0

    implicitWidth: 48
    implicitHeight: 26
    opacity: enabled ? 1 : 0.45

    Accessible.role: Accessible.CheckBox
    Accessible.checked: checked

    Behavior on position {
        NumberAnimation { duration: 160; easing: Curves.easeOut }
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Paint.mix(AppColors.umber, AppColors.amber, root.position)
        border.color: Qt.alpha(AppColors.apricot, 0.45 + 0.45 * root.position)
    }

    Surface {
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        anchors.leftMargin: 3 + root.position * (root.width - root.height)
        width: root.height - 6
        height: width
        shape: Outline.Oval
        fill: root.checked ? Paint.vertical([AppColors.cream, AppColors.vipGold]) : Paint.vertical([AppColors.switchOffTop, AppColors.switchOffFoot])
        shadows: [Paint.shadow(AppColors.shadowSoft(0.45), 2, 0, 1)]
    }
}
