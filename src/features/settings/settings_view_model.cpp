/*
 * Reads the settings from their services whenever a getter is called, and sends changes straight
 * back to them. The constructor follows the service values that those getters read. Apart from the
 * account section, the page holds only what the hidden credit needs: a timer that runs while the
 * version is held down, and the flag that it sets.
 */
#include "features/settings/settings_view_model.h"

#include "core/app_version.h"
#include "features/settings/decks/card_deck_view_model.h"
#include "features/settings/settings_texts.h"
#include "services/audio/audio_service.h"
#include "services/audio/sound_effects_service.h"
#include "services/locale/locale_service.h"
#include "services/navigation/navigator.h"
#include "services/platform/external_links.h"
#include "services/shop/selected_card_deck_service.h"

#include <QUrl>

namespace {

constexpr auto standardBack = "assets/images/playing_cards/standard/back_card.png";

Json community()
{
    return ExternalLinks::configured()["community"];
}

} // namespace

// Clamps before rounding, so 1.3 counts as 100. A volume of 0.456 becomes 46: "46%" in English,
// "%46" in Turkish, and 46 followed by the Arabic percent sign (U+066A) in Persian and Arabic.
QString volumePercent(double volume, Language language)
{
    const auto number = QString::number(qRound(std::clamp(volume, 0.0, 1.0) * 100));
    switch (language) {
    case Language::en:
        return number + "%";
    case Language::tr:
        return "%" + number;
    case Language::fa:
    case Language::ar:
        break;
    }
    return number + QChar(0x066A);
}

SettingsViewModel::SettingsViewModel()
    : ScreenViewModel({.view = "Settings/SettingsScreen"})
{
    // A getter that comes to read another changing service value needs that value listed here too.
    follow(AudioService::backgroundMusicEnabled(), AudioService::backgroundMusicVolume(),
           SoundEffectsService::enabled(), SelectedCardDeckService::selectedDeckId());
}

bool SettingsViewModel::musicEnabled() const
{
    return AudioService::backgroundMusicEnabled().value();
}

double SettingsViewModel::musicVolume() const
{
    return AudioService::backgroundMusicVolume().value();
}

QString SettingsViewModel::volumeLabel() const
{
    return volumePercent(musicVolume(), currentLanguage());
}

bool SettingsViewModel::effectsEnabled() const
{
    return SoundEffectsService::enabled().value();
}

QString SettingsViewModel::deckName() const
{
    // The saved id may be one that the catalogue lacks, so the name and the back each have a
    // fallback.
    const auto deck = CardDeckCatalog::byId(SelectedCardDeckService::selectedDeckId().value());
    return deck ? deck->name() : SettingsTexts::standardDeck();
}

QString SettingsViewModel::deckBack() const
{
    const auto deck = CardDeckCatalog::byId(SelectedCardDeckService::selectedDeckId().value());
    return deck ? deck->backAsset() : standardBack;
}

QString SettingsViewModel::windowsHost() const
{
    // An empty or invalid address gives an empty host.
    return QUrl(community()["windows"].text()).host();
}

QString SettingsViewModel::versionLabel() const
{
    const auto version = appVersion();
    // No lone "v" for an unknown version; pressVersion() relies on the label being empty then.
    return version.isEmpty() ? QString() : "v" + version;
}

QString SettingsViewModel::creditText() const
{
    return ExternalLinks::configured()["credit"]["text"][languageCodes.nameOf(currentLanguage())].text();
}

void SettingsViewModel::chooseLanguage(const QString& code)
{
    // A code that does not parse is ignored and the language stays as it is.
    if (const auto language = languageCodes.parse(code))
        LocaleService::setLocale(*language);
}

void SettingsViewModel::setMusicEnabled(bool enabled)
{
    AudioService::setBackgroundMusicEnabled(enabled);
}

// The slider reports every press and pointer move, most of which stay on the step that it shows.
void SettingsViewModel::setMusicVolume(double volume)
{
    // From 0.5, a move to 0.5005 is dropped and one to 0.51 is sent. While the music is off
    // nothing is sent at all.
    constexpr double sameStep = 0.001;
    if (musicEnabled() && std::abs(volume - musicVolume()) > sameStep)
        AudioService::setBackgroundMusicVolume(volume);
}

void SettingsViewModel::setEffectsEnabled(bool enabled)
{
    SoundEffectsService::setEnabled(enabled);
}

void SettingsViewModel::openDecks()
{
    Navigator::show<CardDeckViewModel>();
}

void SettingsViewModel::openTutorial()
{
    Navigator::push(Routes::hokmGuide, HokmGuideKind::tutorial);
}

void SettingsViewModel::openOriginStory()
{
    Navigator::push(Routes::hokmGuide, HokmGuideKind::originStory);
}

void SettingsViewModel::openVip()
{
    Navigator::push(Routes::vipDialog);
}

void SettingsViewModel::openSupport()
{
    Navigator::push(Routes::support);
}

void SettingsViewModel::openLink(const QString& name)
{
    // The credit has an entry of its own in the configuration; other names are looked up as keys
    // of the community entry.
    const auto address =
        name == "credit" ? ExternalLinks::configured()["credit"]["link"].text() : community()[name].text();
    if (!address.isEmpty())
        openExternalUrl(address);
}

void SettingsViewModel::pressVersion()
{
    if (versionLabel().isEmpty())
        return;
    // Letting go within creditHold stops the timer and the next press starts from nothing. Once
    // shown, the credit stays, since nothing here sets the flag back.
    m_hold.start(creditHold, [this] { update(m_creditShown, true); });
}

void SettingsViewModel::releaseVersion()
{
    m_hold.stop();
}

void SettingsViewModel::onClosed()
{
    // Closing the page in the middle of a hold must end it, as no release may follow.
    m_hold.stop();
}
