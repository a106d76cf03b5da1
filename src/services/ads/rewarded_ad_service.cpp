/*
 * Runs a rewarded video from start to reward: find the video, open a session on the server, show
 * the video screen, then report completion and claim. A step that fails ends the run with the
 * outcome that explainFailure() turns into a toast.
 */
#include "services/ads/rewarded_ad_service.h"

#include "core/async/waiting.h"
#include "core/text/localized_text.h"
#include "services/ads/ad_placements.h"
#include "services/navigation/navigator.h"
#include "services/rewards/rewards_repository.h"
#include "services/toast/app_top_toast.h"

namespace RewardedAdService {
namespace {

using enum RewardedAdOutcome;

// Makes five attempts in all. The waits before the retries are 400, 800, 1200 and 1600 ms, so 4 s
// at most besides the calls themselves.
constexpr int claimRetries = 4;
constexpr auto retryStep = 400ms;

constexpr LocalizedText noVideo{
    .fa = "ویدیویی برای تماشا وجود ندارد. بعداً تلاش کنید.",
    .en = "There is no video to watch. Try again later.",
    .ar = "لا يوجد فيديو للمشاهدة. حاول لاحقاً.",
    .tr = "İzlenecek video yok. Daha sonra tekrar dene.",
};

constexpr LocalizedText unfinished{
    .fa = "ویدیو تبلیغاتی کامل دیده نشد. دوباره تلاش کنید.",
    .en = "The video ad did not finish. Try again.",
    .ar = "لم يكتمل عرض الفيديو. حاول مرة أخرى.",
    .tr = "Reklam videosu tamamlanmadı. Tekrar dene.",
};

Task<RewardedAdClaimResult> completeAndClaim()
{
    for (int retry = 0; retry <= claimRetries; ++retry) {
        if (retry > 0)
            co_await sleepFor(retry * retryStep);
        // The result of this call is not looked at; the claim decides. Both are repeated on a
        // retry, so a completion that got lost is reported again.
        co_await RewardsRepository::adSessionComplete();
        if (const auto reply = co_await RewardsRepository::adSessionClaim(); isConfirmed(reply))
            co_return {rewarded, *reply};
    }
    // The video was watched here, but without a confirmed claim it must not count as rewarded.
    co_return {dismissed};
}

} // namespace

Task<RewardedAdClaimResult> watchAndClaim(QString kind, QString levelId)
{
    const auto video = AdPlacements::videoFor(kind, levelId);
    // The order matters: without a video, no session is started on the server.
    if (!video || !isConfirmed(co_await RewardsRepository::adSessionStart(kind, levelId)))
        co_return {unavailable};
    // A screen that closes without a result counts as dismissed.
    const auto outcome = (co_await Navigator::push(Routes::rewardedVideo, *video)).value_or(dismissed);
    if (outcome != rewarded)
        co_return {outcome};
    co_return co_await completeAndClaim();
}

void explainFailure(RewardedAdOutcome outcome)
{
    // Anything but unavailable gets the unfinished text, so call this for failures and not for
    // rewarded.
    if (outcome == unavailable)
        AppTopToast::show(noVideo(), {.icon = ToastIcon::noVideo});
    else
        AppTopToast::show(unfinished(), {.icon = ToastIcon::videoUnfinished});
}

} // namespace RewardedAdService
