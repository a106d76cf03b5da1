// A whole deck in motion: the 52 card pictures of the asset folder given as the argument, each sliding back and forth
// across the window and turning, for ever.
#include "reference_window.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s ASSET_FOLDER\n", argv[0]);
        return 2;
    }
    const QByteArray deck = QByteArray("file://") + argv[1] + "/assets/images/playing_cards/standard/";
    // The deck path is spliced into a QML string literal, so it must not contain a double quote.
    // The index gives both rank and suit: 27 is rank 27 % 13 = 1 and suit 2, so 3_of_hearts.png.
    // Durations grow with the index too, which keeps the cards from moving in step: card 27 takes
    // 1700 + 351 = 2051 ms each way.
    return runReferenceWindow(argc, argv, R"(
import QtQuick

Item {
    Repeater {
        model: 52

        Image {
            id: card

            required property int index
            readonly property var ranks: ["2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king", "ace"]
            readonly property var suits: ["clubs", "diamonds", "hearts", "spades"]

            width: 104
            height: 148
            y: 60 + (index % 13) * 64
            source: ")" + deck + R"(" + ranks[index % 13] + "_of_" + suits[Math.floor(index / 13)] + ".png"
            sourceSize: Qt.size(width, height)

            SequentialAnimation on x {
                loops: Animation.Infinite
                NumberAnimation { from: 40 + card.index * 20; to: 1300 + card.index * 8; duration: 1700 + card.index * 13; easing.type: Easing.InOutQuad }
                NumberAnimation { to: 40 + card.index * 20; duration: 1700 + card.index * 13; easing.type: Easing.InOutQuad }
            }
            RotationAnimation on rotation {
                loops: Animation.Infinite
                from: 0
                to: 360
                duration: 3000 + card.index * 29
            }
        }
    }
}
)");
}
