import QtQuick
import QtQuick.Layouts
import Hokm.Profile
import Hokm.Widgets

// Who a player is: avatar, name, level, VIP, ids, cups and union.
RowLayout {
    id: root

    required property ProfileFigures figures
    // Shown beside the name, for the player's own profile.
    property bool editable: false

    signal editName
    signal unionTapped

    Layout.fillWidth: true
    spacing: 14

    PlayerAvatarBorder {
        Layout.alignment: Qt.AlignTop
        avatar: root.figures.avatar
        vip: root.figures.vip
        avatarSize: 84
        frameWidth: 3
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            PlayerNameText {
                objectName: "profileName"
                Layout.fillWidth: true
                name: root.figures.displayName
                vip: root.figures.vip
                alignment: Text.AlignLeft
                size: 17
            }

            PressableWidget {
                objectName: "editName"
                visible: root.editable
                implicitWidth: 30
                implicitHeight: 30
                label: Lang.pick({ fa: "تغییر نام", en: "Change name", ar: "تغيير الاسم", tr: "Adı değiştir" })
                onTapped: root.editName()

                Icon {
                    anchors.centerIn: parent
                    name: "edit"
                    size: 18
                    color: AppColors.paleGold
                }
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: 8

            Badge {
                icon: "military_tech"
                text: CommonTexts.level + " " + Lang.number(root.figures.level)
            }

            Badge {
                visible: root.figures.vip
                icon: "workspace_premium"
                text: "VIP"
                tint: AppColors.vipGold
            }

            Badge {
                icon: "emoji_events"
                text: root.figures.cups
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: 12

            AppText {
                visible: root.figures.publicId !== ""
                text: Lang.pick({ fa: "شناسه: ", en: "ID: ", ar: "المعرّف: ", tr: "Kimlik: " }) + root.figures.publicId
                size: 11
                weight: Font.Medium
                color: AppColors.sand
            }

            AppText {
                visible: root.figures.uniqueId !== ""
                text: "@" + root.figures.uniqueId
                textFormat: Text.PlainText
                size: 11
                weight: Font.Medium
                color: AppColors.sand
            }
        }

        PressableWidget {
            objectName: "profileUnion"
            visible: root.figures.unionName !== ""
            implicitWidth: unionRow.implicitWidth + 16
            implicitHeight: 34
            label: root.figures.unionName
            onTapped: root.unionTapped()

            Rectangle {
                anchors.fill: parent
                radius: 10
                color: Qt.alpha(AppColors.amber, 0.12)
                border.color: Qt.alpha(AppColors.amber, 0.45)
            }

            Row {
                id: unionRow

                anchors.centerIn: parent
                spacing: 6

                UnionLogoBadge {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 24
                    logoId: root.figures.unionLogo
                    flagId: root.figures.unionFlag
                }

                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.figures.unionName
                    textFormat: Text.PlainText
                    size: 12
                    color: AppColors.paleGold
                }
            }
        }
    }
}
