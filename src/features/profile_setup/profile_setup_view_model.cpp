/*
 * Stores a new player's name and avatar, then replaces all screens with the signed-in ones.
 * submit() checks the name and holds the busy flag, while storeProfile() makes the server calls in
 * order and returns a message, or nothing on success. Refusals and exceptions both end as an error
 * on the name field, with the form usable again.
 */
#include "features/profile_setup/profile_setup_view_model.h"

#include "core/async/waiting.h"
#include "services/auth/auth_texts.h"
#include "services/backend/nakama_client_service.h"
#include "services/navigation/navigator.h"
#include "services/profile/profile_avatar_catalog.h"
#include "services/profile/profile_repository.h"
#include "services/profile/user_profile_service.h"

namespace {

// Applied to the two server calls separately, so together they may take up to 40 s.
constexpr auto callPatience = 20s;

constexpr LocalizedText nameMissing{
    .fa = "لطفاً نام خود را وارد کنید",
    .en = "Please enter your name",
    .ar = "يرجى إدخال اسمك",
    .tr = "Lütfen adını gir",
};

constexpr LocalizedText nameRefused{
    .fa = "این نام مجاز نیست. لطفاً نام دیگری انتخاب کنید.",
    .en = "This name is not allowed. Please choose another one.",
    .ar = "هذا الاسم غير مسموح. يرجى اختيار اسم آخر.",
    .tr = "Bu ada izin verilmiyor. Lütfen başka bir ad seç.",
};

} // namespace

ProfileSetupViewModel::ProfileSetupViewModel()
    : ScreenViewModel({.view = "ProfileSetup/ProfileSetupScreen"})
{
}

Task<> ProfileSetupViewModel::submit()
{
    // The trimmed copy is what gets checked and stored: "  Sara " becomes "Sara", and a name of
    // spaces counts as missing.
    const auto name = m_name.text().trimmed();
    if (m_submitting || !m_name.require(!name.isEmpty(), nameMissing()))
        co_return;
    update(m_submitting, true);

    std::optional<QString> failure;
    try {
        failure = co_await storeProfile(name, ProfileAvatarResolver::assetFor(m_avatarId));
    } catch (const std::exception&) {
        // The call has logged what went wrong; the player may try again.
        failure = AuthTexts::failed();
    }
    if (failure) {
        m_name.setError(*failure);
        update(m_submitting, false);
    } else {
        // m_submitting stays true here, so no second submission can start while the screens are
        // replaced.
        Navigator::replaceAll(Routes::signedIn);
    }
}

// Both strings are taken by value, so the coroutine owns them across its suspensions.
Task<std::optional<QString>> ProfileSetupViewModel::storeProfile(QString name, QString avatarAsset)
{
    // The name goes first because it can be refused, and then the avatar has not been touched.
    const auto named = co_await withTimeout(ProfileRepository::updateDisplayName(name), callPatience);
    if (named != DisplayNameUpdateResult::success)
        co_return named == DisplayNameUpdateResult::inappropriate ? nameRefused() : AuthTexts::failed();

    // pushAvatarOnly() takes no argument, so the asset has to be set in the service beforehand.
    UserProfileService::setAvatarAsset(avatarAsset);
    const auto pushed = co_await withTimeout(ProfileRepository::pushAvatarOnly(), callPatience);
    // The short circuit keeps completeInitialSetup() from running unless the push succeeded.
    if (pushed != AccountUpdateResult::success || !UserProfileService::completeInitialSetup(name, avatarAsset))
        co_return AuthTexts::failed();
    co_return std::nullopt;
}
