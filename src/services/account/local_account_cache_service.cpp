/*
 * Brings the device back to a state without an account, in a fixed order. The wallet caches and
 * the preferences go first, then the services that hold the account's data are reset, then
 * listeners of cleared are told, and last come sound, notifications and the sign-in method. The
 * event lives in process-wide state, so subscribers and clearForSignOut share one object.
 */
#include "services/account/local_account_cache_service.h"

#include "core/data/preferences.h"
#include "core/process_wide.h"
#include "services/account/account_blocked_service.h"
#include "services/audio/audio_service.h"
#include "services/audio/hokm_music_service.h"
#include "services/audio/sound_effects_service.h"
#include "services/auth/auth_method_service.h"
#include "services/auth/guest_sign_in_limit_service.h"
#include "services/backend/device_identity.h"
#include "services/game/gameplay_lock_service.h"
#include "services/game/match_result_pending_service.h"
#include "services/locale/locale_service.h"
#include "services/notifications/engagement_notification_service.h"
#include "services/onboarding/onboarding_flags.h"
#include "services/profile/edit_quotas.h"
#include "services/profile/user_level_service.h"
#include "services/profile/user_profile_service.h"
#include "services/profile/user_profile_stats_service.h"
#include "services/rewards/free_reward_service.h"
#include "services/rewards/referral_service.h"
#include "services/shop/selected_card_deck_service.h"
#include "services/shop/shop_personal_offer_service.h"
#include "services/vip/vip_subscription_service.h"
#include "services/wallet/balance_service.h"
#include "services/wallet/wallet_inbox_service.h"

namespace LocalAccountCacheService {
namespace {

struct State {
    Event<> cleared;
};

} // namespace

void clearForSignOut()
{
    WalletAccountScope::dropCaches();
    // The keys of the installation and the counters of guest sign-ins belong to the device and
    // outlast the account. The wipe comes before the resets, so a service that reads its
    // preferences again while resetting finds the account's values gone.
    Preferences::clearExcept(DeviceIdentity::installationKeys() + GuestSignInLimitService::counterKeys());

    UserProfileService::resetForSignOut();
    UserIdentityService::resetForSignOut();
    UserLevelService::resetForSignOut();
    VipSubscriptionService::applyFromServer(std::nullopt);
    SelectedCardDeckService::resetForSignOut();
    // Passing false takes the same path as a lifted block, which resets the flag and removes the
    // ticket's id.
    AccountBlockedService::applyFromServer(false);
    LocaleService::resetForSignOut();
    FirstPlayGuideService::applyFromServer(false);
    ReferralService::resetForSignOut();
    ShopPersonalOfferService::resetForSignOut();
    UserGiftsService::resetForSignOut();
    UserProfileStatsService::resetForSignOut();
    DisplayNameEditService::resetForSignOut();
    UniqueIdEditService::resetForSignOut();
    FreeRewardService::resetForSignOut();
    WalletInboxService::resetForSignOut();
    MatchResultPendingService::resetForSignOut();
    GameplayLockService::resetForSignOut();
    // Listeners run after the resets above, so they can rely on those, but not on the sound,
    // notification and sign-in resets below.
    processWide<State>().cleared.notify();

    AudioService::resetForSignOut();
    SoundEffectsService::resetForSignOut();
    HokmMusicService::resetForSignOut();
    EngagementNotificationService::resetForSignOut();
    AuthMethodService::reset();
}

const Event<>& cleared()
{
    return processWide<State>().cleared;
}

} // namespace LocalAccountCacheService
