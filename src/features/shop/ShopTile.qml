import QtQuick
import QtQuick.Layouts
import Hokm.Shop
import Hokm.Widgets

// One good of the shop, as the delegate of a list of them.
PressableWidget {
    id: root

    required property string goodId
    required property string title
    required property string detail
    required property string picture
    required property string currencyIcon
    required property string action
    required property string regularPrice
    required property string mark
    required property bool available

    objectName: goodId
    label: `${title} ${detail} ${action}`
    enabled: available
    pressedScale: 0.94

    Surface {
        anchors.fill: parent
        radius: 14
        fill: Paint.vertical(root.regularPrice ? [AppColors.saleTileTop, AppColors.saleTileFoot] : [AppColors.shopTileTop, AppColors.shopTileFoot])
        stroke: root.hovered ? AppDecorations.goldSweep : Qt.alpha(AppColors.honey, 0.6)
        strokeWidth: root.hovered ? 2 : 1
        shadows: [Paint.shadow(AppColors.shadowSoft(0.45), 5, 0, 2)]
    }

    ColumnLayout {
        anchors { fill: parent; margins: 10 }
        spacing: 4

        ScaledText {
            Layout.fillWidth: true
            text: root.title
            size: 14
            color: AppColors.paleGold
        }

        GoodPicture {
            Layout.fillWidth: true
            Layout.fillHeight: true
            asset: root.picture

            GoodMark {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: -4; rightMargin: -4 }
                text: root.mark
            }
        }

        ScaledText {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.detail
            weight: Font.Bold
            color: AppColors.apricot
        }

        Item {
            Layout.fillWidth: true
            Layout.topMargin: 2
            implicitHeight: 32

            CreamSurface {
                anchors.fill: parent
                radius: 9
                opacity: root.available ? 1 : 0.14
            }

            PriceLine {
                anchors.centerIn: parent
                scale: Math.min(1, (parent.width - 8) / Math.max(1, width))
                color: root.available ? AppColors.umber : AppColors.sand
                icon: root.currencyIcon
                text: root.action
                regularPrice: root.regularPrice
            }
        }
    }
}
