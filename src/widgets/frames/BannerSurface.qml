import QtQuick
import Hokm.Widgets

// The translucent amber strip behind a notice.
Rectangle {
    radius: 20
    color: Qt.alpha(AppColors.amber, 66 / 255)
    border.color: Qt.alpha(AppColors.apricot, 193 / 255)
}
