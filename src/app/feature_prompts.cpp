/*
 * Connects services that report news with the functions that show it, by two paths. install()
 * subscribes handlers to the services' signals, while forHome() gives the home page pairs of
 * functions for the same four kinds of news, plus the shop's personal offer.
 */
#include "app/feature_prompts.h"

#include "core/process_wide.h"
#include "features/hall_of_fame/award/hall_of_fame_award_prompt.h"
#include "features/match_results/deferred_match_result_prompt.h"
#include "features/ranking/ranking_reward_prompt.h"
#include "features/shop/rewards/wallet_inbox_prompt.h"
#include "services/backend/backend_bootstrap.h"
#include "services/game/match_result_pending_service.h"
#include "services/hall_of_fame/hall_of_fame_service.h"
#include "services/ranking/ranking_pending_service.h"
#include "services/shop/shop_personal_offer_prompt.h"
#include "services/wallet/wallet_inbox_service.h"

namespace {

struct Listeners : Owner {};

// The entry screens hold what the server reports until home is ready, whose entry prompts then show it.
void maybeShowWalletInboxAtHome()
{
    // A signal that comes too early is dropped here, not queued.
    if (MatchResultPendingService::homeReady())
        maybeShowWalletInboxDialogs();
}

} // namespace

void FeaturePrompts::install()
{
    // The owner must outlive this call, since its subscriptions are withdrawn when it is
    // destroyed.
    auto& listeners = processWide<Listeners>();
    listeners.watch(MatchResultPendingService::promptDue(), maybeShowDeferredMatchResultDialogs);
    listeners.watch(WalletInboxService::promptDue(), maybeShowWalletInboxAtHome);
    // The inbox and the award handlers each listen to two sources, and either signal alone runs
    // them.
    listeners.watch(BackendBootstrap::promptsDue(), maybeShowWalletInboxAtHome);
    listeners.watch(HallOfFameService::promptDue(), maybeShowHallOfFameAwardDialogs);
    listeners.watch(BackendBootstrap::promptsDue(), maybeShowHallOfFameAwardDialogs);
    listeners.watch(RankingPendingService::promptDue(), maybeShowRankingRewardDialogs);
    // Started last, so that whatever the polling reports finds its listener already subscribed.
    RankingPendingService::startPolling();
}

HomePrompts FeaturePrompts::forHome()
{
    // The wallet entry names the dialog function directly, without the homeReady() check that
    // install() puts before it.
    return {
        .news =
            {
                // Match results
                {presentDeferredMatchResultDialogs, maybeShowDeferredMatchResultDialogs},

                // Ranking rewards
                {presentRankingRewardDialogs, maybeShowRankingRewardDialogs},

                // Wallet inbox
                {presentWalletInboxDialogs, maybeShowWalletInboxDialogs},

                // Hall-of-fame awards
                {presentHallOfFameAwardDialogs, maybeShowHallOfFameAwardDialogs},
            },
        .personalOffer = {presentShopPersonalOfferDialog, maybeShowShopPersonalOfferDialog},
    };
}
