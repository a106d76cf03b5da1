import QtQuick
import Hokm.Widgets

// Says whose choice of trump the table is waiting for.
Column {
    id: root

    property alias title: title.text
    property string line

    property int dots: 1

    objectName: "hakemHint"
    spacing: 4
    onVisibleChanged: dots = 1

    component Line: ScaledText {
        width: parent.width
        leading: 1.4
        color: AppColors.choosingHint
    }

    Line {
        id: title

        size: 14
        weight: Font.ExtraBold
    }

    Line {
        text: root.line + ".".repeat(root.dots)
        size: 13
        weight: Font.Bold
    }

    Timer {
        running: root.visible
        interval: 600
        repeat: true
        onTriggered: root.dots = root.dots % 3 + 1
    }

    SequentialAnimation on opacity {
        running: root.visible
        loops: Animation.Infinite

        NumberAnimation { from: 0.62; to: 1; duration: 500; easing: Curves.easeInOut }
        NumberAnimation { from: 1; to: 0.62; duration: 500; easing: Curves.easeInOut }
    }
}
