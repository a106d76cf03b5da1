import QtQuick
import QtQuick.Layouts
import Hokm.Profile
import Hokm.Widgets

PanelPage {
    id: root

    required property ProfileViewerViewModel vm

    objectName: "profileViewer"
    title: Lang.pick({ fa: "پروفایل بازیکن", en: "Player profile", ar: "ملف اللاعب", tr: "Oyuncu profili" })
    spacing: 10

    ProfileCard { figures: root.vm.figures }

    SettingsSectionDivider {}

    Spinner {
        Layout.alignment: Qt.AlignHCenter
        Layout.margins: 16
        visible: root.vm.loading
    }

    ColumnLayout {
        Layout.fillWidth: true
        visible: root.vm.failed
        spacing: 8

        Paragraph {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: CommonTexts.requestFailed
            color: AppColors.sand
        }

        AppButton {
            objectName: "retry"
            Layout.alignment: Qt.AlignHCenter
            kind: AppButton.Secondary
            icon: "refresh"
            label: CommonTexts.tryAgain
            onClicked: root.vm.retry()
        }
    }

    ProfileStats {
        visible: root.vm.figures.statsKnown
        figures: root.vm.figures
    }

    SettingsSectionDivider { visible: hall.visible }

    SettingsSectionTile {
        id: hall

        objectName: "hallOfFame"
        visible: root.vm.hasHallOfFame
        icon: "emoji_events"
        label: CommonTexts.hallOfFame
        onTapped: root.vm.openHallOfFame()

        SettingsActionTrailing {}
    }

    SettingsSectionDivider { visible: root.vm.managing }

    UnionRolePanel {
        visible: root.vm.managing
        vm: root.vm
    }
}
