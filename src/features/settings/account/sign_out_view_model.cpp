#include "features/settings/account/sign_out_view_model.h"

#include "core/text/counted_text.h"
#include "core/text/localized_text.h"

namespace {

constexpr CountedText seconds{
    .fa = "%1 ثانیه",
    .en = {.one = "%1 second", .other = "%1 seconds"},
    .ar = {.one = "%1 ثانية", .two = "%1 ثانيتان", .few = "%1 ثوانٍ", .many = "%1 ثانية", .other = "%1 ثانية"},
    .tr = "%1 saniye",
};

} // namespace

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
    return seconds(m_secondsLeft, QString::number(m_secondsLeft));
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
    if (m_secondsLeft > 0)
        update(m_secondsLeft, m_secondsLeft - 1);
    else
        m_ticks.stop();
}
