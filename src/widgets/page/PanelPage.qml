import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// A menu page with a headline over one gold-framed panel, whose rows are its children.
GamePageScaffold {
    id: root

    default property alias rows: column.data
    property alias title: headline.title
    property alias spacing: column.spacing
    // Stands below the panel, and does not scroll.
    property alias footer: foot.data
    // A scrollable panel is as tall as its rows; any other fills the page.
    property bool scrollable: true

    Item {
        anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: Metrics.breakpoints.profileContentMaxWidth(parent.width) - 2 * Metrics.breakpoints.pageContentHorizontalPadding

        GameplayLevelHeadline {
            id: headline

            y: Metrics.breakpoints.gameplayHeadlineTopSpacing
            width: parent.width
        }

        // The frame stands still and the rows scroll within it, so that a long page paints no long picture.
        Surface {
            id: panel

            readonly property real room: parent.height - y - Math.max(10, foot.height)

            y: headline.y + headline.height + Metrics.breakpoints.gameplayHeadlineBottomSpacing
            width: parent.width
            height: root.scrollable ? Math.min(room, scroll.contentHeight + 2 * strokeWidth) : room
            radius: 20
            fill: Paint.vertical([AppColors.bronze, AppColors.walnut])
            stroke: AppDecorations.goldSweep
            strokeWidth: 3
            shadows: [Paint.shadow(AppColors.shadowSoft(0.35), 10, 0, 4)]

            ScrollArea {
                id: scroll

                anchors { fill: parent; margins: panel.strokeWidth }
                contentHeight: column.height + 2 * column.y

                ColumnLayout {
                    id: column

                    x: 12
                    y: 14
                    width: scroll.width - 2 * x
                    height: root.scrollable ? implicitHeight : panel.room - 2 * (y + panel.strokeWidth)
                    spacing: 0
                }
            }
        }

        Column {
            id: foot

            y: panel.y + panel.height
            width: parent.width
        }
    }
}
