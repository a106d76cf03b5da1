import QtQuick
import QtQuick.Layouts
import Hokm.Support
import Hokm.Widgets

PanelPage {
    id: root

    required property SupportViewModel vm

    objectName: "support"
    title: SupportLabels.support

    SupportLoadState { vm: root.vm }

    ColumnLayout {
        visible: !root.vm.loading && !root.vm.failed
        spacing: 8

        SettingsSectionTile {
            objectName: "newConversation"
            icon: "headset_mic"
            label: SupportLabels.contact
            subtitle: SupportLabels.invitation
            onTapped: root.vm.openNewConversation()

            SupportRowChevron {}
        }

        SettingsSectionDivider { visible: conversations.visible }

        SettingsSectionTile {
            id: conversations

            objectName: "conversations"
            visible: root.vm.conversationCount !== ""
            icon: "forum"
            label: SupportLabels.conversations
            onTapped: root.vm.openConversations()

            SupportUnreadBadge { count: root.vm.unreadTotal }
            SettingsActionTrailing { text: root.vm.conversationCount }
        }

        SupportNotice {
            icon: "hourglass_top"
            text: root.vm.cooldownNotice
        }

        SettingsSectionDivider {}

        AppText {
            Layout.fillWidth: true
            text: Lang.pick({
                fa: "سوال‌های پرتکرار",
                en: "Frequently asked questions",
                ar: "الأسئلة الشائعة",
                tr: "Sık sorulan sorular"
            })
            size: 13
            color: AppColors.paleGold
        }

        Paragraph {
            Layout.fillWidth: true
            Layout.margins: 24
            visible: categories.count === 0
            horizontalAlignment: Text.AlignHCenter
            text: Lang.pick({
                fa: "در حال حاضر موضوعی برای نمایش وجود ندارد.",
                en: "No help topics are available right now.",
                ar: "لا مواضيع مساعدة متاحة الآن.",
                tr: "Şu an yardım konusu yok."
            })
            color: AppColors.sand
        }

        Repeater {
            id: categories

            model: root.vm.categories

            SupportFaqAccordion {
                required property int index

                Layout.fillWidth: true
                expanded: index === root.vm.expandedCategory
                onToggled: root.vm.toggleCategory(index)
                onArticleChosen: article => root.vm.openArticle(index, article)
            }
        }
    }
}
