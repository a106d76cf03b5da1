import QtQuick
import Hokm.Table
import Hokm.Widgets

// One of the four suits to choose from. They pop in by position.
PressableWidget {
    id: root

    required property TrumpPickerViewModel vm
    required property int position
    required property string suit

    readonly property bool selected: vm.chosenSuit === suit
    readonly property color edge: selected ? AppColors.ivory : Qt.alpha(vm.accent, 0.55)

    objectName: `trump-suit-${position}`
    height: 98
    label: suit
    pressedScale: 0.96
    onTapped: vm.choose(suit)

    SequentialAnimation on scale {
        PropertyAction { value: 0.74 }
        PauseAnimation { duration: 75 * root.position }
        NumberAnimation { to: 1; duration: 400; easing: Curves.easeOutBack }
    }

    Surface {
        anchors.fill: parent
        shape: Outline.Scooped
        radius: 0.2 * Math.min(width, 56)
        fill: root.selected ? Qt.alpha(AppColors.deepGold, 0.28) : AppColors.white(root.hovered ? 0.1 : 0.04)
        stroke: Paint.diagonal([root.edge, Qt.alpha(root.vm.lightColor, 0.55), root.edge])
        strokeWidth: 1.2
    }

    Picture {
        anchors.centerIn: parent
        width: Math.min(58, root.width - 8)
        height: width
        asset: `assets/images/icons/${root.suit.slice(0, -1)}.png`
    }
}
