import QtQuick
import Hokm.Widgets

// A union's logo, or its flag when it has none.
Picture {
    property string logoId
    property string flagId
    property real size: 40

    implicitWidth: size
    implicitHeight: size
    asset: AppAssets.unionImage(logoId, flagId)
}
