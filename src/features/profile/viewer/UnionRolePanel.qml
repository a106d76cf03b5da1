import QtQuick
import QtQuick.Layouts
import Hokm.Profile
import Hokm.Widgets

// For a manager of the player's union: the member's role, and the roles that the manager may give instead.
ColumnLayout {
    id: root

    required property ProfileViewerViewModel vm

    Layout.fillWidth: true
    spacing: 8

    SettingsRow {
        icon: "admin_panel_settings"
        title: Lang.pick({ fa: "دسترسی مدیریت اتحادیه", en: "Union management", ar: "إدارة الاتحاد", tr: "Birlik yönetimi" })
        subtitle: Lang.pick({
            fa: "نقش این عضو را در اتحادیه تعیین کنید.",
            en: "Choose this member's role in the union.",
            ar: "اختر دور هذا العضو في الاتحاد.",
            tr: "Bu üyenin birlikteki rolünü seç."
        })
    }

    Flow {
        Layout.fillWidth: true
        spacing: 8
        opacity: root.vm.changingRole ? 0.6 : 1

        Repeater {
            model: root.vm.roles

            PressableWidget {
                id: choice

                required property string role
                required property string title
                required property bool current
                required property bool removal

                objectName: "role-" + role
                width: caption.implicitWidth + 28
                height: 34
                enabled: !current
                label: title
                onTapped: root.vm.chooseRole(role)

                Rectangle {
                    readonly property color tone: choice.removal ? AppColors.salmon : AppColors.amber

                    anchors.fill: parent
                    radius: 10
                    color: choice.current ? Qt.alpha(tone, 0.25) : "transparent"
                    border.width: choice.current ? 1.5 : 1
                    border.color: Qt.alpha(tone, choice.current ? 1 : 0.5)
                }

                AppText {
                    id: caption

                    anchors.centerIn: parent
                    text: choice.title
                    size: 12
                    color: choice.removal ? AppColors.salmon : AppColors.paleGold
                }
            }
        }
    }
}
