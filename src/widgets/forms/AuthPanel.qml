import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// The bevelled panel of a form or a greeting: a title, a subtitle, and then its children.
BevelPanel {
    property alias title: heading.text
    property alias subtitle: introduction.text

    sidePadding: 16
    bottomPadding: 16
    spacing: 10

    ScaledText {
        id: heading

        Layout.fillWidth: true
        size: 20
        color: AppColors.paleGold
    }

    Paragraph {
        id: introduction

        Layout.fillWidth: true
        Layout.bottomMargin: 8
        horizontalAlignment: Text.AlignHCenter
        size: 12.5
        color: AppColors.white(0.88)
    }
}
