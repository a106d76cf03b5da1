import QtQuick

// One of the two faces of a CrossFade.
Loader {
    id: root

    property string value
    property bool shown
    property bool animated
    property int duration
    // Whether the face has its delegate.
    property bool holding: true

    anchors.fill: parent
    opacity: shown ? 1 : 0
    visible: opacity > 0 && value !== ""
    enabled: shown

    Behavior on opacity {
        enabled: root.animated

        NumberAnimation { duration: root.duration }
    }
}
