/*
 * Links a phone number in two steps held in m_step: sendRequest() asks for an SMS code and moves
 * on to the code, then sendLink() submits number and code together. The public methods refuse to
 * start while m_busy is set, so one request runs at a time. After each await the coroutines check
 * whether the dialog was closed before they go on. A successful link is followed by a sync of the
 * player state, and then the dialog is accepted.
 */
#include "features/settings/account/link_phone_view_model.h"

#include "services/account/player_state_repository.h"
#include "services/auth/auth_repository.h"
#include "services/auth/auth_texts.h"
#include "services/auth/sign_in_input.h"
#include "widgets/text/common_texts.h"

namespace {

constexpr LocalizedText linkIntro{
    .fa = "شماره موبایل را وارد کنید تا با کد پیامک تأیید شود.",
    .en = "Enter your mobile number so it can be verified with an SMS code.",
    .ar = "أدخل رقم جوالك ليتم التحقق منه برمز رسالة نصية.",
    .tr = "SMS koduyla doğrulanması için cep telefonu numaranı gir.",
};

constexpr LocalizedText numberTaken{
    .fa = "این شماره قبلاً ثبت شده است. از بازیابی اکانت استفاده کنید.",
    .en = "This number is already registered. Use account recovery.",
    .ar = "هذا الرقم مسجّل من قبل. استخدم استعادة الحساب.",
    .tr = "Bu numara zaten kayıtlı. Hesap kurtarmayı kullan.",
};

// A taken number gets a text of its own that points to account recovery; other results use the
// shared texts.
QString messageFor(PhoneAuthResult result)
{
    return result == PhoneAuthResult::alreadyRegistered ? numberTaken() : AuthTexts::messageFor(result);
}

// A request that fails for no reason that the player can mend is told as a failed SMS.
QString requestFailure(PhoneAuthResult result)
{
    return result == PhoneAuthResult::failed ? AuthTexts::otpSendFailed() : messageFor(result);
}

} // namespace

LinkPhoneViewModel::LinkPhoneViewModel()
    : ScreenViewModel(
          {.view = "Settings/LinkPhoneDialog", .kind = ScreenOptions::Kind::dialog, .veil = 0.82, .dismissible = false})
{
}

QString LinkPhoneViewModel::subtitle() const
{
    return m_step == Phone ? linkIntro() : CommonTexts::codeSentTo(m_phone.text());
}

void LinkPhoneViewModel::requestCode()
{
    if (!m_busy)
        sendRequest();
}

void LinkPhoneViewModel::submit()
{
    if (!m_busy)
        sendLink();
}

void LinkPhoneViewModel::editNumber()
{
    // Drops the error but not the typed code.
    m_code.setError({});
    update(m_step, Phone);
}

Task<> LinkPhoneViewModel::sendRequest()
{
    if (!m_phone.require(PhoneIdentity::isValid(m_phone.text()), AuthTexts::invalidPhone()))
        co_return;
    update(m_busy, true);
    const auto result = co_await AuthRepository::requestSmsOtp(m_phone.text());
    // The player may have closed the dialog during the request, and then nothing more is to be
    // shown.
    if (isClosed())
        co_return;
    update(m_busy, false);
    // The server's result is put through the same check as the input, so a refusal appears at the
    // number field and the step stays on Phone.
    if (!m_phone.require(result == PhoneAuthResult::success, requestFailure(result)))
        co_return;
    // A code typed for an earlier request must not be waiting in the field for the new one.
    m_code.clear();
    update(m_step, Code);
}

Task<> LinkPhoneViewModel::sendLink()
{
    if (!m_code.require(PhoneIdentity::isSmsCodeValid(m_code.text()), AuthTexts::invalidCode()))
        co_return;
    update(m_busy, true);
    const auto result = co_await AuthRepository::linkPhone(m_phone.text(), m_code.text());
    if (isClosed())
        co_return;
    if (result != PhoneAuthResult::success) {
        // Busy is released on failure only; after a success it stays set through the sync, so the
        // link cannot be submitted twice.
        update(m_busy, false);
        m_code.setError(messageFor(result));
        co_return;
    }
    co_await PlayerStateRepository::syncAndApply();
    // The sync is another suspension, so the dialog may have closed since the last check.
    if (!isClosed())
        accept();
}
