import QtQuick
import QtQuick.Layouts
import Hokm.Support
import Hokm.Widgets

PanelPage {
    id: root

    required property SupportArticleViewModel vm

    title: SupportLabels.support
    spacing: 12

    Paragraph {
        Layout.fillWidth: true
        text: root.vm.title
        size: 14
        weight: Font.Black
        color: AppColors.paleGold
    }

    SupportTagChip { text: root.vm.tagLabel }

    SupportBox {
        Layout.fillWidth: true
        implicitHeight: answer.implicitHeight + 24
        radius: 14
        color: AppColors.shadowSoft(0.18)
        edge: 0.28

        Paragraph {
            id: answer

            anchors { fill: parent; margins: 12 }
            text: root.vm.body
            size: 12
            leading: 1.9
            color: AppColors.sand
        }
    }

    SupportPrimaryButton {
        objectName: "contactAboutArticle"
        visible: root.vm.tagged
        icon: "support_agent"
        label: root.vm.contactLabel
        onClicked: root.vm.contact()
    }

    SupportNotice {
        icon: "info_outline"
        text: root.vm.tagged ? SupportLabels.dayRule : ""
    }
}
