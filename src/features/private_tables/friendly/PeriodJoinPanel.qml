import QtQuick
import QtQuick.Layouts
import Hokm.PrivateTables
import Hokm.Widgets

// Joins a friendly table by the code that its host shared.
AppGlossyContainer {
    id: root

    required property PeriodGameViewModel vm

    implicitHeight: 176
    strong: false

    ColumnLayout {
        anchors { fill: parent; margins: 14 }
        spacing: 10

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 6

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "login"; size: 20; color: AppColors.honey; directional: true }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: Lang.pick({ fa: "ورود به بازی", en: "Join Game", ar: "الانضمام إلى اللعبة", tr: "Oyuna katıl" })
                size: 15
                color: AppColors.paleGold
            }
        }
        AppTextField {
            id: code

            objectName: "roomCode"
            Layout.fillWidth: true
            implicitHeight: 42
            hint: Lang.pick({
                fa: "شماره میز را وارد کنید...",
                en: "Enter table number...",
                ar: "أدخل رقم الطاولة...",
                tr: "Masa numarasını gir..."
            })
            onSubmitted: root.vm.joinByCode(text)

            Icon { name: "table_restaurant"; size: 20; color: AppColors.honey }
        }
        AppButton {
            objectName: "joinRoom"
            Layout.fillWidth: true
            implicitHeight: 42
            busy: root.vm.joining
            label: CommonTexts.joinTable
            onClicked: root.vm.joinByCode(code.text)
        }
    }
}
