import QtQuick
import Hokm.Widgets

// The picture behind a page, over a dark ground that stands in while it is decoded or when it is missing.
Rectangle {
    property alias asset: picture.asset

    anchors.fill: parent
    color: AppColors.screenGround

    Picture {
        id: picture

        anchors.fill: parent
        asset: "assets/images/backgrounds/main_background.png"
        fit: Picture.Cover
        asynchronous: true
    }
}
