// The settings page: every row takes effect at once through the service that owns it, so the page keeps no state.
#pragma once

#include "core/async/timer.h"
#include "core/text/language.h"
#include "features/settings/account/account_section.h"
#include "widgets/model/screen_view_model.h"

class SettingsViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(AccountSection* account READ account CONSTANT)
    Q_PROPERTY(bool musicEnabled READ musicEnabled NOTIFY changed)
    Q_PROPERTY(double musicVolume READ musicVolume NOTIFY changed)
    Q_PROPERTY(QString volumeLabel READ volumeLabel NOTIFY changed)
    Q_PROPERTY(bool effectsEnabled READ effectsEnabled NOTIFY changed)
    Q_PROPERTY(QString deckName READ deckName NOTIFY changed)
    Q_PROPERTY(QString deckBack READ deckBack NOTIFY changed)
    Q_PROPERTY(QString windowsHost READ windowsHost CONSTANT)
    // Empty until the version is known.
    Q_PROPERTY(QString versionLabel READ versionLabel CONSTANT)
    Q_PROPERTY(bool creditShown READ creditShown NOTIFY changed)
    Q_PROPERTY(QString creditText READ creditText NOTIFY changed)

public:
    // How long the version must be held down before the credit shows.
    static constexpr Milliseconds creditHold = 15s;

    SettingsViewModel();

    AccountSection* account() { return &m_account; }
    bool musicEnabled() const;
    double musicVolume() const;
    QString volumeLabel() const;
    bool effectsEnabled() const;
    QString deckName() const;
    QString deckBack() const;
    QString windowsHost() const;
    QString versionLabel() const;
    bool creditShown() const { return m_creditShown; }
    QString creditText() const;

    Q_INVOKABLE void chooseLanguage(const QString& code);
    Q_INVOKABLE void setMusicEnabled(bool enabled);
    Q_INVOKABLE void setMusicVolume(double volume);
    Q_INVOKABLE void setEffectsEnabled(bool enabled);
    Q_INVOKABLE void openDecks();
    Q_INVOKABLE void openTutorial();
    Q_INVOKABLE void openOriginStory();
    Q_INVOKABLE void openVip();
    Q_INVOKABLE void openSupport();
    // One of "telegram", "rubika", "iphone", "windows" and "credit".
    Q_INVOKABLE void openLink(const QString& name);
    Q_INVOKABLE void pressVersion();
    Q_INVOKABLE void releaseVersion();

private:
    void onClosed() override;

    AccountSection m_account{this};
    Timer m_hold;
    bool m_creditShown = false;
};

// The text of a volume from 0 to 1 in percent, with the sign where the language puts it.
QString volumePercent(double volume, Language language);
