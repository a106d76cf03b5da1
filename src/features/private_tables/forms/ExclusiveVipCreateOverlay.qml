import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// Lies over a private-table form while the player has no VIP period, and takes every touch there. Its owner removes it
// once the period is active.
Rectangle {
    id: root

    property string title: CommonTexts.exclusiveVipRequired
    property string message: Lang.pick({
        fa: "با اشتراک ویژه، میز خود را با قوانین دلخواه بسازید و دوستانتان را به محفل ولتوران دعوت کنید.",
        en: "Subscribe to VIP to set your own rules and invite friends to the Vorav Azevorize.",
        ar: "اشترك في VIP لتضع قوانينك الخاصة وتدعو أصدقاءك إلى مجلس الفرتان.",
        tr: "Kendi kurallarını koymak ve arkadaşlarını Karvinler Meclisi'ne davet etmek için VIP'e abone ol."
    })

    objectName: "vipOverlay"
    radius: 16
    color: AppColors.shadowSoft(0.75)

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 20 }
        spacing: 12

        Picture {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 92
            implicitHeight: 92 / aspectRatio
            asset: AppAssets.vipBadge(true, Lang.code)
        }
        Paragraph {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.title
            size: 15
            weight: Font.ExtraBold
            color: AppColors.paleGold
        }
        Paragraph {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.message
            size: 13
            color: AppColors.sand
        }
        AppToggleButton {
            objectName: "getVip"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(220, root.width - 40)
            implicitHeight: 42
            selected: true
            label: Lang.pick({ fa: "تهیه اشتراک VIP", en: "Get VIP", ar: "احصل على VIP", tr: "VIP al" })
            onTapped: HomeMenu.openVip()
        }
    }
}
