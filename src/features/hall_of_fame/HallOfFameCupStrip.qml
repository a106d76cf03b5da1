import QtQuick
import Hokm.HallOfFame
import Hokm.Widgets

// Every cup in a row along the bottom, in the order of the wall. A click visits one.
Surface {
    id: root

    required property HallOfFameViewModel vm
    readonly property int selected: vm.selected
    readonly property real cellWidth: 72

    implicitHeight: 128
    shape: Outline.RoundedTop
    radius: 14
    fill: Paint.vertical([AppColors.shadowSoft(0.15), AppColors.shadowSoft(0.72)])
    stroke: Paint.vertical([Qt.alpha(AppColors.amber, 0.55), Qt.alpha(AppColors.amber, 0)], [0, 0.2])
    strokeWidth: 1.2

    onSelectedChanged: {
        const centred = (cellWidth + cells.spacing) * selected - (list.width - cellWidth) / 2;
        glide.to = Math.max(0, Math.min(list.contentWidth - list.width, centred));
        glide.restart();
    }

    NumberAnimation {
        id: glide

        target: list
        property: "contentX"
        duration: 500
        easing: Curves.easeOutCubic
    }
    ScaledText {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 14; topMargin: 10 }
        text: Lang.pick({
            fa: "برای مشاهده هر اثر، روی آن انتخاب کنید",
            en: "Select a work to view it up close",
            ar: "اختر عملاً لمشاهدته عن قرب",
            tr: "Yakından görmek için bir eser seç"
        })
        size: 11
        weight: Font.DemiBold
        color: Qt.alpha(AppColors.sand, 0.85)
    }
    Flickable {
        id: list

        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        width: Math.min(contentWidth, root.width - 28)
        height: 92
        contentWidth: cells.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: cells

            y: 10
            spacing: 8

            Repeater {
                model: root.vm.cups

                PressableWidget {
                    id: cell

                    required property int index
                    required property string title
                    required property string imageAsset
                    required property bool unlocked
                    readonly property bool selected: index === root.selected

                    objectName: `cup-${index}`
                    width: root.cellWidth
                    height: 80
                    label: title
                    pressedScale: 0.86
                    onTapped: root.vm.visit(index)

                    Surface {
                        id: square

                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 60
                        height: 60
                        radius: 6
                        stroke: Qt.alpha(AppColors.amber, 0.35)
                    }
                    Surface {
                        anchors { fill: square; margins: -1 }
                        opacity: cell.selected ? 1 : 0
                        radius: 7
                        fill: AppColors.paleGold
                        shadows: [Paint.shadow(Qt.alpha(AppColors.paleGold, 0.45), 10, 0, 0, 1)]

                        Behavior on opacity {
                            NumberAnimation { duration: 280 }
                        }
                    }
                    HallOfFameCupImage {
                        anchors { fill: square; margins: 1 }
                        radius: 5
                        imageAsset: cell.imageAsset
                        unlocked: cell.unlocked
                    }
                    ScaledText {
                        anchors { left: parent.left; right: parent.right; top: square.bottom; topMargin: 4 }
                        text: cell.title
                        size: 9
                        weight: Font.DemiBold
                        color: cell.selected ? AppColors.paleGold : Qt.alpha(AppColors.sand, 0.65)
                    }
                }
            }
        }
    }
}
