import QtQuick
import QtQuick.Layouts
import Hokm.Table
import Hokm.Widgets

ConstrainedDialogChild {
    required property HokmServerConnectionLostViewModel vm

    sideMargin: 56

    AlertPanel {
        objectName: "connectionLostDialog"
        icon: "wifi_off"
        iconColor: AppColors.danger
        ringColor: AppColors.danger
        title: CommonTexts.weakLink
        message: CommonTexts.reconnecting

        Spinner {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 28
            implicitHeight: 28
        }
    }
}
