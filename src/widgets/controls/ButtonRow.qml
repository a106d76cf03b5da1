import QtQuick
import QtQuick.Layouts

// A row whose visible children share its width equally.
Row {
    id: root

    readonly property real share: (width + spacing) / Math.max(1, visibleChildren.length) - spacing

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    spacing: 10

    onChildrenChanged: {
        for (let index = 0; index < children.length; ++index)
            children[index].width = Qt.binding(() => root.share);
    }
}
