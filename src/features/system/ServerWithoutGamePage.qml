import QtQuick
import Hokm.System
import Hokm.Widgets

// The first page while the server answers but does not run the game.
Item {
    required property ScreenViewModel vm

    ServerWithoutGameScreen {
        anchors.fill: parent
    }
}
