import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// The page of the unions and of the leaderboards: its children form a column under a gold rule.
GamePageScaffold {
    id: root

    default property alias rows: column.data
    property real portraitMargin: 6
    // Space between the ends of the rule and the sides of the column.
    property real ruleInset: 0
    readonly property real margin: Metrics.breakpoints.isLandscape ? 8 : portraitMargin

    ColumnLayout {
        id: column

        anchors { top: parent.top; bottom: parent.bottom; margins: root.margin; horizontalCenter: parent.horizontalCenter }
        width: Metrics.breakpoints.profileContentMaxWidth(parent.width - 2 * root.margin) - 24
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: Metrics.breakpoints.pageContentGapBelowHeader
            Layout.leftMargin: root.ruleInset
            Layout.rightMargin: root.ruleInset
            implicitHeight: 1
            radius: 0.5
            color: AppColors.apricot
        }
    }
}
