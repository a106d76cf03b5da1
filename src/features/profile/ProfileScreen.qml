import QtQuick
import QtQuick.Layouts
import Hokm.Profile
import Hokm.Widgets

PanelPage {
    id: root

    required property ProfileViewModel vm

    objectName: "profile"
    title: Lang.pick({ fa: "پروفایل", en: "Profile", ar: "الملف الشخصي", tr: "Profil" })
    spacing: 10

    ProfileCard {
        figures: root.vm.figures
        editable: true
        onEditName: root.vm.editName()
        onUnionTapped: root.vm.openUnion()
    }

    GoldProgressBar {
        Layout.fillWidth: true
        Layout.leftMargin: 106
        implicitHeight: 8
        value: root.vm.levelProgress
    }

    ColumnLayout {
        Layout.fillWidth: true
        visible: root.vm.editingName
        spacing: 6

        onVisibleChanged: if (visible) nameInput.forceActiveFocus()

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            AppTextField {
                id: nameInput

                objectName: "nameInput"
                Layout.fillWidth: true
                text: root.vm.name.text
                label: CommonTexts.displayName
                hint: label
                maxLength: 24
                invalid: root.vm.name.error !== ""
                onEdited: text => root.vm.name.edit(text)
                onSubmitted: root.vm.saveName()
            }

            AppButton {
                objectName: "saveName"
                icon: "check"
                label: CommonTexts.save
                busy: root.vm.savingName
                onClicked: root.vm.saveName()
            }

            AppButton {
                objectName: "cancelName"
                kind: AppButton.Secondary
                label: CommonTexts.cancel
                onClicked: root.vm.cancelName()
            }
        }

        FormError { text: root.vm.name.error }

        AppText {
            Layout.fillWidth: true
            text: root.vm.nameChangeNote
            size: 11
            weight: Font.Medium
            color: AppColors.sand
        }
    }

    SettingsSectionDivider {}

    AppText {
        Layout.fillWidth: true
        text: Lang.pick({ fa: "تصویر پروفایل", en: "Profile picture", ar: "صورة الملف", tr: "Profil resmi" })
        size: 13
        color: AppColors.paleGold
    }

    Flow {
        Layout.fillWidth: true
        spacing: 8

        Repeater {
            model: root.vm.avatars

            AvatarTile {
                width: 72
                onTapped: root.vm.chooseAvatar(avatarId)
            }
        }
    }

    SettingsSectionDivider {}

    ProfileStats { figures: root.vm.figures }

    SettingsSectionDivider {}

    SettingsSectionTile {
        objectName: "hallOfFame"
        icon: "emoji_events"
        label: CommonTexts.hallOfFame
        onTapped: root.vm.openHallOfFame()

        SettingsActionTrailing {}
    }
}
