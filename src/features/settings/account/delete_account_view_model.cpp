/*
 * Accepts the dialog once the filtered input equals the confirmation word. edit() normalises what
 * is typed, and submit() compares the kept text or sets an error.
 */
#include "features/settings/account/delete_account_view_model.h"

#include "core/text/localized_text.h"

namespace {

constexpr LocalizedText mustConfirm{
    .fa = "برای تأیید باید دقیقاً CONFIRM را وارد کنید.",
    .en = "You must type CONFIRM exactly.",
    .ar = "يجب أن تكتب CONFIRM تماماً للتأكيد.",
    .tr = "Onaylamak için tam olarak CONFIRM yazmalısın.",
};

} // namespace

DeleteAccountViewModel::DeleteAccountViewModel()
    : ScreenViewModel({.view = "Settings/DeleteAccountDialog",
                       .kind = ScreenOptions::Kind::dialog,
                       .veil = 0.78,
                       .dismissible = false})
{
}

void DeleteAccountViewModel::edit(const QString& text)
{
    // Typing "con-firm 1" keeps "CONFIRM": the hyphen, blank and digit are dropped and the rest is
    // capitalised.
    QString letters;
    for (const QChar c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            letters += c.toUpper();
    }
    // A field that filtered the edit away must show the kept text again.
    m_text = letters;
    m_error.clear();
    Q_EMIT changed();
}

void DeleteAccountViewModel::submit()
{
    // The comparison is exact, but lower-case input passes because edit() has already raised it.
    if (m_text == confirmationWord)
        accept();
    else
        update(m_error, mustConfirm());
}
