// The least that Qt Quick can show: one line of text.
#include "reference_window.h"

int main(int argc, char** argv)
{
    return runReferenceWindow(argc, argv, R"(
import QtQuick

Item {
    Text {
        anchors.centerIn: parent
        color: "white"
        text: "Veltoran Hokm"
    }
}
)");
}
