import QtQuick
import Hokm.Widgets

// The frame of menu and lobby pages: the background, the player's header and the home menu round a body, which is the
// parent of its children. In a landscape window the menu is a rail on the left and the header one on the right.
Item {
    id: root

    default property alias content: body.data
    readonly property alias body: body
    property bool showMenu: Metrics.breakpoints.showHomeBottomMenu
    // A lobby page takes the full width even without a menu.
    property bool lobbyPage: false

    readonly property bool rails: showMenu && Metrics.breakpoints.isLandscape
    readonly property real inset: Metrics.breakpoints.homeLandscapePagePadding
    readonly property real topInset: Metrics.breakpoints.homeLandscapePageTopPadding

    ScreenBackground {}

    Item {
        id: body

        x: root.rails ? sideMenu.x + sideMenu.width : (root.width - width) / 2
        y: root.rails ? root.topInset : 125
        width: root.rails ? header.x - sideMenu.x - sideMenu.width
            : root.showMenu || root.lobbyPage ? root.width : Math.min(root.width, Metrics.breakpoints.plainPageMaxWidth)
        height: (root.rails ? root.height - root.inset : bottomMenu.active ? bottomMenu.y : root.height) - y
    }

    Loader {
        id: sideMenu

        x: root.inset
        y: root.topInset
        height: root.height - root.topInset - root.inset
        active: root.rails
        sourceComponent: HomeSideMenu {}
    }

    Loader {
        id: bottomMenu

        y: root.height - height - Metrics.responsive.bottomMenuBottomGap
        width: root.width
        active: root.showMenu && !root.rails
        sourceComponent: HomeBottomMenu {}
    }

    GameHeader {
        id: header

        x: root.rails ? root.width - root.inset - width : 0
        y: root.rails ? root.topInset : 5
        width: root.rails ? implicitWidth : root.width
        height: root.rails ? sideMenu.height : implicitHeight
        vertical: root.rails
    }
}
