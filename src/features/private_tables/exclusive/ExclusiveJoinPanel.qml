import QtQuick
import QtQuick.Layouts
import Hokm.PrivateTables
import Hokm.Widgets

// The open tables of one player count, with a search by table number.
AppGlossyContainer {
    id: root

    required property ExclusiveGameViewModel hub
    required property int playerCount

    strong: false

    ExclusiveJoinPanelViewModel {
        id: panel

        hub: root.hub
        playerCount: root.playerCount
    }
    ColumnLayout {
        anchors { fill: parent; margins: 10 }
        spacing: 10

        AppTextField {
            objectName: "tableSearch"
            Layout.fillWidth: true
            implicitHeight: 40
            hint: Lang.pick({
                fa: "جستجوی شماره میز...",
                en: "Search table number...",
                ar: "ابحث عن رقم الطاولة...",
                tr: "Masa numarası ara..."
            })
            onEdited: text => panel.search(text)

            Icon { name: "search"; size: 20; color: AppColors.honey }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Spinner {
                anchors.centerIn: parent
                width: 32
                height: 32
                visible: panel.loading
            }
            AppText {
                objectName: "noTables"
                anchors.centerIn: parent
                visible: !panel.loading && panel.empty
                text: panel.emptyText
                size: 14
                weight: Font.Bold
                color: AppColors.sand
            }
            AppListView {
                anchors.fill: parent
                visible: !panel.loading && !panel.empty
                interactive: !panel.joining
                spacing: 10
                model: panel.tables

                delegate: ExclusiveTableListItem {
                    width: ListView.view.width
                    enabled: !panel.joining
                    onJoin: panel.join(index)
                }
            }
        }
    }
}
