/*
 * Takes a free reward in strict order: the video if the kind asks for one, the claim, then the
 * sound and toast. A step that fails ends the task with its own message, so an unfinished video
 * never leads to a claim.
 */
#include "features/shop/rewards/claim_free_reward.h"

#include "core/text/formats.h"
#include "features/shop/shop_texts.h"
#include "services/ads/rewarded_ad_service.h"
#include "services/audio/one_shot_sounds.h"
#include "services/rewards/free_reward_service.h"
#include "services/toast/app_top_toast.h"

Task<> claimFreeReward(FreeRewardKind kind)
{
    if (kind == FreeRewardKind::adVideo) {
        const auto video = co_await RewardedAdService::watchAndClaim(RewardedAdService::freeRewardKind);
        if (video.outcome != RewardedAdOutcome::rewarded)
            co_return RewardedAdService::explainFailure(video.outcome);
    }
    const auto coins = co_await FreeRewardService::claim(kind);
    if (!coins)
        co_return AppTopToast::show(ShopTexts::claimFailed(), {.icon = ToastIcon::failure});
    // The toast names the amount that the claim returned.
    CoinSoundService::playFreeRewardClaim();
    AppTopToast::show(ShopTexts::coinsReceived(*coins), {.icon = ToastIcon::reward});
}
