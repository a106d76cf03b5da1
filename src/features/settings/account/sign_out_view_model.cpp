/*
 * Counts down once a second and lets a yes through only at zero. The ticks lower m_secondsLeft,
 * and confirm() reads it.
 */
#include "features/settings/account/sign_out_view_model.h"

#include "core/text/localized_text.h"
#include "features/settings/settings_texts.h"

SignOutViewModel::SignOutViewModel(bool recoverable)
    : ScreenViewModel(
          {.view = "Settings/SignOutDialog", .kind = ScreenOptions::Kind::dialog, .veil = 0.78, .dismissible = false})
    , m_recoverable(recoverable)
{
    m_ticks.startRepeating(1s, [this] { tick(); });
}

QString SignOutViewModel::countdown() const
{
    // The same digits in every language, as on the timer of a table.
    return SettingsTexts::seconds(m_secondsLeft, QString::number(m_secondsLeft));
}

void SignOutViewModel::confirm()
{
    if (m_secondsLeft == 0)
        accept();
}

void SignOutViewModel::tick()
{
    if (isClosed())
        return;
    // The tick that reaches zero leaves the timer running, and the next one stops it: 12 ticks
    // count down, the 13th only stops.
    if (m_secondsLeft > 0)
        update(m_secondsLeft, m_secondsLeft - 1);
    else
        m_ticks.stop();
}
