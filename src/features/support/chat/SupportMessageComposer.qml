import QtQuick
import QtQuick.Layouts
import Hokm.Support
import Hokm.Widgets

RowLayout {
    id: root

    required property SupportConversation conversation

    enabled: !conversation.sending
    spacing: 8

    AppTextArea {
        objectName: "message"
        Layout.fillWidth: true
        Layout.minimumHeight: 46
        focus: true
        text: root.conversation.draft
        hint: Lang.pick({ en: "Write your message…", tr: "Mesajını yaz…", fa: "پیام خود را بنویسید…", ar: "اكتب رسالتك…" })
        maxLength: 1500
        onEdited: text => root.conversation.edit(text)
    }

    PressableWidget {
        objectName: "send"
        Layout.alignment: Qt.AlignBottom
        implicitWidth: 46
        implicitHeight: 46
        opacity: enabled ? 1 : 0.45
        label: Lang.pick({ en: "Send", tr: "Gönder", fa: "ارسال", ar: "إرسال" })
        pressedScale: 0.94
        onTapped: root.conversation.send()

        CreamSurface {
            anchors.fill: parent
            banner: true
            radius: 12
        }

        Icon {
            anchors.centerIn: parent
            visible: !root.conversation.sending
            name: "send"
            directional: true
            color: AppColors.umber
        }

        Spinner {
            anchors.centerIn: parent
            visible: root.conversation.sending
            color: AppColors.umber
        }
    }
}
