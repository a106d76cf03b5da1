import QtQuick

// One of the two faces of a CrossFade.
Loader {
    id: root

    property string value
    property bool shown
    property bool animated

    anchors.fill: parent
    opacity: shown ? 1 : 0
    visible: opacity > 0 && value !== ""

    Behavior on opacity {
        enabled: root.animated

        NumberAnimation { duration: 280 }
    }
}
