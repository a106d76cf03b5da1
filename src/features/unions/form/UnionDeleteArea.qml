import QtQuick
import QtQuick.Layouts
import Hokm.Unions
import Hokm.Widgets

// The owner's button that deletes the union, and the countdown during which they can think again.
ColumnLayout {
    id: root

    required property UnionFormViewModel editor
    readonly property bool counting: editor.deleteCountdown > 0

    spacing: 10

    AppButton {
        objectName: "deleteUnion"
        Layout.fillWidth: true
        visible: !root.counting
        kind: AppButton.Danger
        label: Lang.pick({ fa: "حذف اتحاد", en: "Delete union", ar: "حذف الاتحاد", tr: "Birliği sil" })
        onClicked: root.editor.startDeleteCountdown()
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 44
        visible: root.counting
        radius: 8
        color: Qt.alpha(AppColors.danger, 0.16)
        border.color: AppColors.danger

        ScaledText {
            anchors { fill: parent; margins: 8 }
            text: root.editor.deleteNotice
            size: 13
        }
    }
    AppButton {
        objectName: "keepUnion"
        Layout.fillWidth: true
        visible: root.counting
        label: Lang.pick({ fa: "برگشت", en: "Go back", ar: "رجوع", tr: "Geri dön" })
        onClicked: root.editor.cancelDeleteCountdown()
    }
}
