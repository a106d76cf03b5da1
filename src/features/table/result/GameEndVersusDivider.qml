import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

RowLayout {
    component Line: Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Qt.alpha(AppColors.paleGold, 0.16)
    }

    spacing: 10

    Line {}

    ScaledText {
        text: Lang.pick({ fa: "در مقابل", en: "VS", ar: "ضد", tr: "VS" })
        size: 10
        weight: Font.Bold
        color: Qt.alpha(AppColors.paleGold, 0.42)
    }

    Line {}
}
