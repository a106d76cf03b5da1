import QtQuick
import QtQuick.Layouts
import Hokm.Levels
import Hokm.Widgets

ConstrainedDialogChild {
    id: root

    required property GameplayLevelInfoViewModel vm
    readonly property levelLook level: vm.level

    maxWidth: 296
    sideMargin: 48

    LevelBevelPanel {
        accent: root.level.accent
        lightColor: root.level.lightColor
        fill: [
            Qt.alpha(Paint.mix(root.level.panelColor, AppColors.shade, 0.4), 0.94),
            Paint.diagonal([Qt.alpha(root.level.panelColor, 0.52), Qt.alpha(root.level.accent, 0.14)])]

        Surface {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 64
            implicitHeight: 64
            radius: 12
            stroke: Qt.alpha(root.level.accent, 0.7)
            strokeWidth: 1.2

            Picture {
                anchors { fill: parent; margins: 1.2 }
                asset: root.level.iconAsset
                fit: Picture.Cover
                radius: 11
            }
        }

        PaintedText {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 250
            Layout.topMargin: 12
            text: root.vm.level.title
            size: 22
            fill: Paint.horizontal(root.level.gradient)
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 14
            implicitHeight: description.implicitHeight + 28
            radius: 8
            color: AppColors.shadowSoft(0.22)

            Paragraph {
                id: description

                x: 14
                y: 14
                width: parent.width - 28
                horizontalAlignment: Text.AlignHCenter
                text: root.vm.description
                size: 14.5
                weight: Font.DemiBold
                leading: 1.75
                color: AppColors.bodyWhite
            }
        }

        LevelTintButton {
            objectName: "gotIt"
            Layout.fillWidth: true
            Layout.topMargin: 18
            accent: root.level.accent
            lightColor: root.level.lightColor
            label: CommonTexts.gotIt
            onTapped: root.vm.accept()
        }
    }
}
