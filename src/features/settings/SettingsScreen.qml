import QtQuick
import QtQuick.Layouts
import Hokm.Settings
import Hokm.Widgets

PanelPage {
    id: root

    required property SettingsViewModel vm

    objectName: "settings"
    title: CommonTexts.settings
    footer: VersionFooter { vm: root.vm }

    AccountBlock { section: root.vm.account }

    SettingsSectionDivider {}

    SettingsRow {
        icon: "language"
        title: Lang.pick({ fa: "زبان", en: "Language", ar: "اللغة", tr: "Dil" })
    }

    Flow {
        Layout.fillWidth: true
        Layout.leftMargin: 52
        Layout.bottomMargin: 4
        spacing: 8

        Repeater {
            model: [
                { code: "en", label: "English" },
                { code: "fa", label: "فارسی" },
                { code: "ar", label: "العربية" },
                { code: "tr", label: "Türkçe" }
            ]

            LanguageOption {
                required property var modelData

                objectName: "language-" + modelData.code
                label: modelData.label
                selected: Lang.code === modelData.code
                onTapped: root.vm.chooseLanguage(modelData.code)
            }
        }
    }

    SettingsSectionDivider {}

    SettingsRow {
        id: musicRow
        icon: "music_note"
        title: Lang.pick({ fa: "موسیقی پس‌زمینه", en: "Background music", ar: "موسيقى الخلفية", tr: "Arka plan müziği" })

        AppSlider {
            objectName: "musicVolume"
            Layout.preferredWidth: 150
            Layout.fillWidth: true
            enabled: root.vm.musicEnabled
            value: root.vm.musicVolume
            divisions: 20
            label: root.vm.volumeLabel
            onMoved: value => root.vm.setMusicVolume(value)
        }

        AppText {
            Layout.preferredWidth: 34
            text: root.vm.volumeLabel
            horizontalAlignment: Text.AlignHCenter
            size: 11
            color: AppColors.sand
        }

        AppSwitch {
            objectName: "musicSwitch"
            checked: root.vm.musicEnabled
            label: musicRow.title
            onTapped: root.vm.setMusicEnabled(!checked)
        }
    }

    SettingsSectionDivider {}

    SettingsRow {
        id: effectsRow
        icon: "equalizer"
        title: Lang.pick({ fa: "افکت‌های صوتی", en: "Sound effects", ar: "المؤثرات الصوتية", tr: "Ses efektleri" })

        AppSwitch {
            objectName: "effectsSwitch"
            checked: root.vm.effectsEnabled
            label: effectsRow.title
            onTapped: root.vm.setEffectsEnabled(!checked)
        }
    }

    SettingsSectionDivider {}

    SettingsSectionTile {
        objectName: "cardDecks"
        icon: "style"
        label: CommonTexts.playingCards
        onTapped: root.vm.openDecks()

        DeckPreview { asset: root.vm.deckBack }
        SettingsActionTrailing { text: root.vm.deckName }
    }

    SettingsSectionDivider {}

    SettingsRow {
        icon: "menu_book"

        GuideChip {
            objectName: "tutorial"
            icon: "school"
            label: CommonTexts.hokmTutorial
            onTapped: root.vm.openTutorial()
        }

        GuideChip {
            objectName: "originStory"
            icon: "auto_stories"
            label: CommonTexts.hokmOrigin
            onTapped: root.vm.openOriginStory()
        }
    }

    SettingsSectionDivider {}

    SettingsSectionTile {
        objectName: "vip"
        asset: AppAssets.vipBadge(true, Lang.code)
        label: CommonTexts.vipSubscription
        onTapped: root.vm.openVip()

        SettingsActionTrailing { text: "VIP" }
    }

    SettingsSectionDivider {}

    SettingsSectionTile {
        objectName: "support"
        icon: "support_agent"
        label: CommonTexts.contactSupport
        onTapped: root.vm.openSupport()

        SettingsActionTrailing { text: CommonTexts.support }
    }

    SettingsSectionDivider {}

    CommunityCard {
        onJoinCircle: root.vm.openLink("telegram")
        onJoinRubika: root.vm.openLink("rubika")
    }

    SettingsSectionDivider {}

    SettingsSectionTile {
        objectName: "iphone"
        asset: "assets/images/icons/apple-logo.png"
        label: Lang.pick({ fa: "نسخه آیفون", en: "iPhone version", ar: "نسخة آيفون", tr: "iPhone sürümü" })
        onTapped: root.vm.openLink("iphone")

        SettingsActionTrailing {
            text: Lang.pick({ fa: "نصب برای آیفون", en: "Install for iPhone", ar: "التثبيت لآيفون", tr: "iPhone için yükle" })
        }
    }

    SettingsSectionDivider {}

    SettingsSectionTile {
        objectName: "windows"
        asset: "assets/images/icons/windows_7.png"
        label: Lang.pick({ fa: "دانلود نسخه ویندوز", en: "Download Windows version", ar: "تنزيل نسخة ويندوز", tr: "Windows sürümünü indir" })
        onTapped: root.vm.openLink("windows")

        SettingsActionTrailing { text: root.vm.windowsHost }
    }
}
