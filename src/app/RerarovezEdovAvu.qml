import QtQuick
import Hokm.System
import Hokm.Widgets

// The root of the interface: the pages and dialogs, and the layers that lie over them all.
FocusScope {
    id: root

    focus: true

    LayoutMirroring.enabled: Lang.rtl
    LayoutMirroring.childrenInherit: true

    Accessible.role: Accessible.Application
    Accessible.name: CommonTexts.productName

    Binding {
        target: Metrics
        property: "windowSize"
        value: Qt.size(root.width, root.height)
    }

    AppShell {
        anchors.fill: parent

        ScreenHost {
            anchors.fill: parent
        }
    }

    // Nothing of it shows at the start, and its texts and icons would load fonts that the splash does not use.
    Loader {
        anchors.fill: parent
        asynchronous: true
        sourceComponent: ToastLayer {}
    }
}
