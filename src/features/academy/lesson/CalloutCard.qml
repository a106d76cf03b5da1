import QtQuick
import Hokm.Academy
import Hokm.Widgets

// A pro tip, a common mistake or the golden rule.
AcademyPanel {
    id: root

    required property academySection section

    readonly property bool mistake: section.kind === "mistake"
    readonly property bool golden: section.kind === "goldenRule"
    readonly property var heading: ({
        proTip: { icon: "lightbulb", en: "Pro tip", tr: "Profesyonel ipucu", fa: "نکته حرفه‌ای", ar: "نصيحة احترافية" },
        mistake: { icon: "warning", en: "Common mistake", tr: "Sık yapılan hata", fa: "اشتباه رایج", ar: "خطأ شائع" },
        goldenRule: { icon: "workspace_premium", en: "Golden rule", tr: "Altın kural", fa: "قانون طلایی", ar: "القاعدة الذهبية" }
    })[section.kind]

    radius: 14
    spacing: 6
    color: mistake ? Qt.alpha(AcademyColors.wrong, 0.08) : AcademyColors.gold(golden ? 0.24 : 0.08)
    border.color: mistake ? Qt.alpha(AcademyColors.wrong, 0.35) : golden ? AppColors.honey : AcademyColors.gold(0.35)

    IconLine {
        icon: root.heading.icon
        text: Lang.pick(root.heading)
        size: root.golden ? 13.5 : 12.5
        color: root.mistake ? AcademyColors.wrong : AppColors.paleGold
    }

    AcademyText {
        text: root.section.title
        weight: Font.Bold
    }

    AcademyText {
        text: root.section.text
        size: root.mistake ? 12 : 13
        weight: root.golden ? Font.Bold : Font.Medium
        color: root.mistake ? AcademyColors.secondary : AcademyColors.body
    }
}
