import QtQuick
import Hokm.Widgets

Picture {
    enum Kind { Cup, Coin, As }

    property int kind: CurrencyIcon.Coin
    property real size: 16

    implicitWidth: size
    implicitHeight: size
    asset: `assets/images/icons/${["hall_of_fame_vector", "coin", "as"][kind]}.png`
}
