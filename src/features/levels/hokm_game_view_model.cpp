/*
 * Lists the ranked levels and takes a chosen one through the steps before matching. The player
 * must be free of another game, have read the level's information and have settled the reward
 * offer; then the fee is shown and the matching page is pushed. Each step is a coroutine that the
 * next one waits for, and a refusal ends the entry quietly or with its own message. The first-play
 * guide takes a shortcut past most of this.
 */
#include "features/levels/hokm_game_view_model.h"

#include "core/async/waiting.h"
#include "core/logging/app_logger.h"
#include "features/levels/gameplay_entry.h"
#include "features/levels/level_dialogs.h"
#include "hokm/hokm_game_session.h"
#include "services/ads/rewarded_ad_service.h"
#include "services/audio/one_shot_sounds.h"
#include "services/game/active_match_resume_prompt.h"
#include "services/game/entry_texts.h"
#include "services/game/gameplay_levels_service.h"
#include "services/game/gameplay_lock_service.h"
#include "services/game/room_entry_lock.h"
#include "services/maintenance/maintenance_guard.h"
#include "services/navigation/navigator.h"
#include "services/onboarding/onboarding_flags.h"
#include "services/rewards/rewards_repository.h"
#include "services/shop/shop_navigation.h"
#include "services/shop/shop_personal_offer_prompt.h"
#include "services/shop/shop_personal_offer_service.h"

namespace {

// Starts an ad session for the level although no video follows, then logs the skip.
Task<> reportSkippedVideo(QString levelId)
{
    co_await RewardsRepository::adSessionStart(RewardedAdService::gameplayKind, levelId);
    AppLogger::info("gameplay pre-match ad skipped", {.levelId = levelId, .component = "HokmGame"});
}

} // namespace

QVariantMap LevelCardRow::figures() const
{
    return {{"handCount", level.handCount},
            {"coinPrize", level.coinPrize},
            {"entryFee", level.entryFee},
            {"xpWin", level.xpWin},
            {"cupPrize", level.cupPrize}};
}

HokmGameViewModel::HokmGameViewModel()
    : ScreenViewModel({.view = "Levels/HokmGameScreen"})
{
    listLevels();
    watch(GameplayLevelsService::levels(), [this] { listLevels(); });
}

void HokmGameViewModel::choose(int index)
{
    // A tap is ignored if the index has no card, an entry is already under way or another page is
    // in front.
    if (const auto* card = m_levels.find(index); card && !m_entering && isCurrent())
        enterOnce(card->level);
}

void HokmGameViewModel::onShown()
{
    CardEntranceSoundService::play();
}

void HokmGameViewModel::listLevels()
{
    std::vector<LevelCardRow> rows;
    for (const auto& level : GameplayLevelsService::levels().value())
        rows.push_back({level});
    m_levels.replace(std::move(rows));
}

Task<> HokmGameViewModel::enterOnce(GameplayLevel level)
{
    update(m_entering, true);
    // The lambda borrows the level from this coroutine's frame, which stays alive until the
    // awaited work ends.
    co_await guarded(RoomEntryLock::run([&] { return enter(level); }));
    update(m_entering, false);
}

Task<> HokmGameViewModel::enter(GameplayLevel level)
{
    if (!co_await isFreeToPlay())
        co_return;
    // The guided beginner match skips the information, the maintenance check, the offer and the
    // fee notice.
    if (FirstPlayGuideService::active().value() && level.id == GameplayLevelId::beginner) {
        Navigator::push(Routes::hokmMatching, {.level = level, .isFirstPlayGuide = true});
        co_return;
    }
    // The maintenance check comes after the dialog, so it also catches maintenance that began
    // while the player was reading.
    if (!co_await hasReadLevelInfo(level) || MaintenanceGuard::tryBlockNewGame())
        co_return;
    // Tests whether there is an answer, not whether it is true: a skipped video gives false and
    // still goes on to the match.
    if (const auto videoWatched = co_await settleRewardOffer(level)) {
        co_await GameplayRewardService::presentEntryFeeBeforeMatching(level);
        Navigator::push(Routes::hokmMatching, {.level = level, .rewardVideoWatched = *videoWatched});
    }
}

Task<bool> HokmGameViewModel::isFreeToPlay()
{
    co_await GameplayLockService::refresh();
    // Both must be clear for the quick way through. A match id without a lock first gets a chance
    // to be resumed below.
    if (!GameplayLockService::isLocked() && GameplayLockService::activeMatchId().isEmpty())
        co_return true;
    if (co_await ActiveMatchResumePrompt::enterActiveIfAny(*this))
        co_return false;
    // No match was entered and no lock holds, so a leftover match id alone does not stop a new
    // game.
    if (!GameplayLockService::isLocked())
        co_return true;
    AppTopToast::show(activeGameText(), {.icon = ToastIcon::otherGame});
    Navigator::popToHome();
    co_return false;
}

Task<bool> HokmGameViewModel::hasReadLevelInfo(GameplayLevel level)
{
    if (GameplayLevelInfoService::hasSeen(level.id))
        co_return true;
    // Closing without an answer also differs from true. The level then stays unread and its
    // information is shown at the next attempt.
    if (co_await Navigator::show<GameplayLevelInfoViewModel>(level) != true)
        co_return false;
    GameplayLevelInfoService::markSeen(level.id);
    co_return true;
}

Task<std::optional<bool>> HokmGameViewModel::settleRewardOffer(GameplayLevel level)
{
    const auto levelId = gameplayLevelNames.nameOf(level.id);
    // A video that brings no reward is explained and the offer is shown again. The loop ends when
    // the dialog closes without an action.
    while (const auto action = co_await Navigator::show<GameplayRewardOfferViewModel>(level)) {
        // Checked after either action and in each round, so a player who cannot pay goes to the
        // shop before watching a video.
        if (!GameplayRewardService::canEnter(level)) {
            co_await sendToShop();
            break;
        }
        if (action == GameplayRewardOfferAction::startGame) {
            co_await reportSkippedVideo(levelId);
            co_return false;
        }
        const auto video = co_await RewardedAdService::watchAndClaim(RewardedAdService::gameplayKind, levelId);
        if (video.outcome == RewardedAdOutcome::rewarded)
            co_return true;
        RewardedAdService::explainFailure(video.outcome);
    }
    // Reached when the offer was closed or the player was sent to the shop; the entry stops
    // without a match.
    co_return std::nullopt;
}

Task<> HokmGameViewModel::sendToShop()
{
    // The personal offer is dealt with before the shop opens, so its dialog does not compete with
    // the shop page.
    co_await ShopPersonalOfferService::onInsufficientCoins();
    AppTopToast::show(notEnoughCoinsText(), {.icon = ToastIcon::coins});
    co_await maybeShowShopPersonalOfferDialog();
    ShopNavigation::open(ShopCategory::offers);
}
