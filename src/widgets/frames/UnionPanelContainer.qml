import QtQuick
import Hokm.Widgets

// The gold-bordered card of the union panels, the table's pickers and the profile dialogs.
Item {
    id: root

    default property alias content: body.data
    property var colors: [AppColors.bronze, AppColors.walnut]

    Surface {
        anchors.fill: parent
        radius: 16
        fill: Paint.vertical(root.colors)
        shadows: [Paint.shadow(AppColors.shadowSoft(0.45), 8, 0, 4)]
    }

    Item {
        id: body

        anchors { fill: parent; margins: border.strokeWidth }
        clip: true
    }

    // Over the content, so that it rounds off what the rectangular clip leaves of the corners.
    Surface {
        id: border

        anchors.fill: parent
        radius: 16
        stroke: AppDecorations.goldSweep
        strokeWidth: 2.8
    }
}
