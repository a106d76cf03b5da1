import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// One figure of a level card under its label, shrunk to fit. It has a picture or an icon beside it.
Item {
    id: root

    required property real unit
    required property int value
    property alias label: caption.text
    property alias asset: picture.asset
    property alias icon: glyph.name
    property real iconSize: 14

    Layout.fillWidth: true
    Layout.fillHeight: true

    // Centred on whole pixels, where both renderers draw its text alike.
    Column {
        x: Math.round((root.width - width) / 2)
        y: Math.round((root.height - height) / 2)
        scale: Math.min(1, (root.width - 2) / width, root.height / height)
        spacing: 1

        ScaledText {
            id: caption

            anchors.horizontalCenter: parent.horizontalCenter
            size: 9 * root.unit
            weight: Font.Bold
            color: Qt.alpha(AppColors.paleGold, 0.85)
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 2 * root.unit

            Picture {
                id: picture

                anchors.verticalCenter: parent.verticalCenter
                width: root.iconSize * root.unit
                height: width

                Icon {
                    id: glyph

                    size: picture.width
                    color: AppColors.paleGold
                }
            }

            ScaledText {
                anchors.verticalCenter: parent.verticalCenter
                text: Lang.number(root.value)
                size: 12 * root.unit
                weight: Font.ExtraBold
                color: AppColors.paleGold
            }
        }
    }
}
