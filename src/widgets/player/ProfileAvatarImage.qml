import QtQuick
import Hokm.Widgets

Picture {
    // An avatar's id or its asset path.
    property string avatar

    asset: AppAssets.avatar(avatar)
    fallback: AppAssets.avatar("")
    fit: Picture.Cover
}
