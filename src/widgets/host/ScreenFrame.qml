import QtQuick
import Hokm.Widgets

// Brings one screen in and out: a page slides from the right in every language, a dialog fades in over a veil.
FocusScope {
    id: root

    required property ScreenLayer screen
    readonly property alias body: body

    // Set by the host once the view is built, which may take a few frames, with the time that is left of the entry.
    property bool built: false
    property int entryLeft: screen.entryDuration
    property real presence: 1
    // Set by the host while the page that this one uncovers paints what it had let go, and then how long that took.
    property bool held: false
    property int heldFor: 0

    objectName: "frame-" + screen.view
    visible: !screen.hidden

    Component.onCompleted: if (screen.entering) presence = 0
    onBuiltChanged: {
        if (screen.entering)
            arrival.start();
        else if (!screen.leaving)
            presence = 1;
    }

    NumberAnimation {
        id: arrival

        target: root
        property: "presence"
        from: 0
        to: 1
        duration: root.entryLeft
        easing: Curves.easeOutCubic
    }

    NumberAnimation {
        running: root.screen.leaving && !root.held
        target: root
        property: "presence"
        to: 0
        duration: Math.max(root.screen.exitDuration - root.heldFor, 0)
        // The way out is an ease-in cubic curve played backwards.
        easing: Curves.easeOutCubic
        onStarted: arrival.stop()
    }

    Rectangle {
        anchors.fill: parent
        visible: !root.screen.isPage
        color: AppColors.veil
        opacity: root.screen.veil * root.presence
    }

    PointerBarrier {
        objectName: "veil"
        onClicked: root.screen.veilClicked()
    }

    Item {
        id: body

        x: root.screen.isPage ? Math.round((1 - root.presence) * width) : 0
        width: root.width
        height: root.height
        // A view half built is not seen, though its pictures are painted as it grows.
        opacity: !root.built ? 0 : root.screen.fades ? root.presence : 1
    }

    PointerBarrier {
        objectName: "leaving"
        visible: root.screen.leaving
    }
}
