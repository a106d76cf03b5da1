import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// Its rows fade and slide in once they have been scrolled into view, and then stay.
ColumnLayout {
    id: root

    // How far down its column the view reaches.
    required property real viewBottom
    property bool revealed: false

    // Everything lies at the top until it has been laid out.
    readonly property bool inView: y > 0 && y < viewBottom

    Layout.fillWidth: true
    spacing: 0
    opacity: revealed ? 1 : 0
    transform: Translate { y: 0.04 * root.height * (1 - root.opacity) }
    onInViewChanged: if (inView) revealed = true

    Behavior on opacity {
        NumberAnimation { duration: 450; easing: Curves.easeOut }
    }
}
