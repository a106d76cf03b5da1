import QtQuick
import Hokm.Widgets

// The heading plate of a menu page, with the way back beside it.
Item {
    id: root

    property alias title: caption.text
    property real scaleFactor: Metrics.breakpoints.gameplayHeadlineScale

    implicitHeight: Math.max(plate.height, back.height)

    Picture {
        id: plate

        anchors.centerIn: parent
        width: Math.max(130, Math.min(168, 0.42 * root.width)) * root.scaleFactor
        height: width / aspectRatio
        asset: "assets/images/ui/headline_info.png"

        PaintedText {
            id: caption

            anchors { centerIn: parent; verticalCenterOffset: root.scaleFactor }
            width: 0.75 * plate.width
            size: 11 * root.scaleFactor
            weight: Font.ExtraBold
            fill: AppColors.cream
            shadows: [Paint.shadow(AppColors.shadowSoft(0.38), 2, 0, 1)]

            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    PressableWidget {
        id: back

        objectName: "back"
        anchors { left: plate.right; leftMargin: 8 * root.scaleFactor; verticalCenter: parent.verticalCenter }
        width: 34 * root.scaleFactor
        height: width
        label: CommonTexts.back
        pressedScale: 0.92
        onTapped: HomeMenu.goBack()

        Picture {
            anchors.fill: parent
            asset: "assets/images/icons/back.png"
        }
    }
}
