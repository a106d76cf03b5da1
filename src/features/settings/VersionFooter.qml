import QtQuick
import Hokm.Settings
import Hokm.Widgets

// The version of the client. Held down long enough, it reveals who made it.
Column {
    id: root

    required property SettingsViewModel vm

    width: parent ? parent.width : implicitWidth
    topPadding: 4
    bottomPadding: 12
    spacing: 8

    AppText {
        objectName: "version"
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.vm.versionLabel
        size: 11
        weight: Font.Medium
        color: Qt.alpha(AppColors.sand, 0.6)

        MouseArea {
            anchors { fill: parent; margins: -8 }
            onPressed: root.vm.pressVersion()
            onReleased: root.vm.releaseVersion()
            onCanceled: root.vm.releaseVersion()
        }
    }

    PressableWidget {
        objectName: "credit"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.vm.creditShown
        width: credit.implicitWidth + 20
        height: 26
        label: root.vm.creditText
        onTapped: root.vm.openLink("credit")

        Rectangle {
            anchors.fill: parent
            radius: 13
            color: Qt.alpha(AppColors.amber, 0.12)
        }

        Row {
            id: credit

            anchors.centerIn: parent
            spacing: 6

            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: root.vm.creditText
                size: 10
                weight: Font.Medium
                color: AppColors.white(0.9)
            }

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "code"
                size: 14
                color: AppColors.white(0.9)
            }
        }
    }
}
