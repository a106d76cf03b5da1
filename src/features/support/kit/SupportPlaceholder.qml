import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// An icon over the reason why there is nothing to show.
Column {
    property alias icon: glyph.name
    property alias text: message.text

    Layout.fillWidth: true
    topPadding: 32
    spacing: 10

    Icon {
        id: glyph

        anchors.horizontalCenter: parent.horizontalCenter
        size: 34
        color: Qt.alpha(AppColors.paleGold, 0.8)
    }

    Paragraph {
        id: message

        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        size: 12
        color: AppColors.sand
    }
}
