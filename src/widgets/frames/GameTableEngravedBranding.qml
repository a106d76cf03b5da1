import QtQuick
import Hokm.Widgets

// The product's name, pressed into the felt that this item covers.
Item {
    id: root

    property real verticalFraction: 0.17

    PaintedText {
        x: 0.08 * root.width
        y: root.verticalFraction * root.height - height / 2
        width: 0.84 * root.width
        text: CommonTexts.productName
        size: Math.max(11, Math.min(30, 0.072 * root.width))
        weight: Font.ExtraBold
        letterSpacing: 0.06 * size
        fill: AppColors.shadowSoft(0.07)
        shadows: [Paint.shadow(AppColors.shadowSoft(0.16), 0.5, 1, 1.2), Paint.shadow(AppColors.white(0.1), 0.3, -0.8, -0.8)]
    }
}
