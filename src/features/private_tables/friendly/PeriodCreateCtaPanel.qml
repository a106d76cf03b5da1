import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// Leads on to the creation of a friendly table for a number of players.
AppGlossyContainer {
    id: root

    required property int maxPlayers
    required property string title

    signal create

    implicitHeight: 168
    strong: false

    ColumnLayout {
        anchors { fill: parent; margins: 14 }
        spacing: 8

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 38
                height: 38
                radius: 19
                color: Qt.alpha(AppColors.amber, 0.25)
                border.color: Qt.alpha(AppColors.vipGold, 0.8)

                Icon { anchors.centerIn: parent; name: "groups"; size: 22; color: AppColors.paleGold }
            }
            GoldGradientText {
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                size: 16
                weight: Font.ExtraBold
            }
        }
        Paragraph {
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: CommonTexts.createTableInvitation
            size: 12
            color: AppColors.sand
        }
        AppButton {
            objectName: `createFor-${root.maxPlayers}`
            Layout.fillWidth: true
            implicitHeight: 42
            icon: "add"
            label: root.title
            onClicked: root.create()
        }
    }
}
