import QtQuick
import Hokm.Widgets

// The ground of a text field.
Rectangle {
    property bool focused: false
    property bool invalid: false

    radius: 10
    color: AppColors.shadowSoft(0.32)
    border.width: focused ? 1.6 : 1
    border.color: invalid ? AppColors.danger : focused ? AppColors.paleGold : Qt.alpha(AppColors.honey, 0.45)
}
