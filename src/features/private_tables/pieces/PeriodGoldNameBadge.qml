import QtQuick
import Hokm.Widgets

// A gold label on a faint gold ground; a bright turning border marks the chosen one.
Item {
    id: root

    property alias text: caption.text
    property real fontSize: 14
    property bool highlighted: false

    implicitWidth: caption.implicitWidth + 16
    implicitHeight: fontSize * 1.5 + 24

    Surface {
        anchors.fill: parent
        radius: 10
        fill: Paint.vertical([Qt.alpha(AppColors.amber, 0.05), Qt.alpha(AppColors.amber, 0.22),
                              Qt.alpha(AppColors.amber, 0.38)])
        stroke: root.highlighted
                ? Paint.sweep([AppColors.amber, AppColors.paleGold, AppColors.amber, AppColors.vipBright,
                               AppColors.amber])
                : Paint.horizontal([Qt.alpha(AppColors.amber, 0.35), Qt.alpha(AppColors.amber, 0.15)])
        strokeWidth: root.highlighted ? 3 : 0.9
    }

    ScaledText {
        id: caption

        anchors { fill: parent; leftMargin: 8; rightMargin: 8; topMargin: 12; bottomMargin: 12 }
        size: root.fontSize
        weight: Font.Black
        color: AppColors.paleGold
    }
}
