import QtQuick
import Hokm.Widgets

// A label that shrinks, and never grows, to stay inside its box.
Item {
    id: root

    property alias text: label.text
    property alias size: label.size
    property alias weight: label.weight
    property alias color: label.color
    property alias leading: label.leading
    property alias font: label.font
    property int maxLines: 1
    // Text.AlignLeft is the start of the reading direction.
    property int alignment: Text.AlignHCenter

    // The font leaves much room above and below its letters, which need not fit.
    readonly property real slack: leading > 0 ? 0 : 0.3 * size

    implicitWidth: label.implicitWidth
    implicitHeight: (maxLines > 1 ? label.contentHeight : label.implicitHeight) - slack

    // One line shrinks by its font's size, and not by a scale: the graphics card's renderer would draw the glyphs of
    // the full size made smaller, and blur them, where the software one draws glyphs of the size seen. Lines that wrap
    // fit their width the same way, and only a scale keeps them inside a box too low for them.
    AppText {
        id: label

        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: root.slack / 4 }
        x: {
            const spare = root.width - width * scale;
            const start = effectiveHorizontalAlignment === Text.AlignLeft ? 0
                : effectiveHorizontalAlignment === Text.AlignRight ? spare : spare / 2;
            return start - width * (1 - scale) / 2;
        }
        width: root.width
        // The height that a line of the full size takes, slack and all, is the box that the line fits.
        height: root.maxLines > 1 ? implicitHeight
            : root.height * implicitHeight / Math.max(1, implicitHeight - root.slack)
        scale: root.maxLines > 1 && root.implicitHeight > 0 ? Math.min(1, root.height / root.implicitHeight) : 1
        horizontalAlignment: root.alignment
        verticalAlignment: Text.AlignVCenter
        wrapMode: root.maxLines > 1 ? Text.Wrap : Text.NoWrap
        maximumLineCount: root.maxLines
        fontSizeMode: root.maxLines > 1 ? Text.HorizontalFit : Text.Fit
        minimumPixelSize: root.maxLines > 1 ? 7 : 1
        elide: root.maxLines > 1 ? Text.ElideRight : Text.ElideNone
    }
}
