import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

RowLayout {
    id: root

    property alias title: banner.text

    signal back

    spacing: 8

    AppInfoBanner {
        id: banner

        Layout.fillWidth: true
        fontSize: 12
    }
    AppCircularBackButton {
        objectName: "back"
        onTapped: root.back()
    }
}
