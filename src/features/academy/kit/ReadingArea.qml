import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// A scrolling column of at most 560, under a bar that shows how far it has been read.
ColumnLayout {
    id: root

    default property alias content: column.data
    property real progress: scrolled

    readonly property real viewBottom: scroll.contentY + scroll.height
    readonly property real scrolled: scroll.interactive ? scroll.contentY / (scroll.contentHeight - scroll.height) : 0

    spacing: 10

    ProgressBar {
        Layout.fillWidth: true
        implicitHeight: 4
        fraction: root.progress
        color: AppColors.shadowSoft(0.3)
    }

    ScrollArea {
        id: scroll

        objectName: "readingArea"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 0
        contentHeight: column.implicitHeight + 8

        ColumnLayout {
            id: column

            x: (scroll.width - width) / 2
            width: Math.min(560, scroll.width - 24)
            spacing: 10
        }
    }
}
