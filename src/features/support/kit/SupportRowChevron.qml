import QtQuick
import Hokm.Widgets

Icon {
    name: "chevron_right"
    directional: true
    size: 18
    color: Qt.alpha(AppColors.paleGold, 0.85)
}
