import QtQuick
import Hokm.Widgets

// One section of the home menu.
BottomIconButton {
    id: root

    enum Section { Profile, Ranking, Union, Settings }

    required property int section

    readonly property var entry: [
        { name: "profile", open: HomeMenu.openProfile, en: "Profile", tr: "Profil", fa: "پروفایل", ar: "الشخصي" },
        { name: "ranking", open: HomeMenu.openRanking, en: "Ranking", tr: "Sıralama", fa: "رتبه‌بندی", ar: "التصنيف" },
        { name: "union", open: HomeMenu.openUnion, en: "Union", tr: "Birlik", fa: "اتحاد", ar: "الاتحاد" },
        { name: "settings", open: HomeMenu.openSettings, en: "Settings", tr: "Ayarlar", fa: "تنظیمات", ar: "الإعدادات" }
    ][section]

    objectName: `menu-${entry.name}`
    asset: `assets/images/buttons/${entry.name}.png`
    label: Lang.pick(entry)
    onTapped: entry.open()
}
