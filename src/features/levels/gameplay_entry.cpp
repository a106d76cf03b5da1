/*
 * Remembers which levels' information the player has read, and plays the fee notice before
 * matching. The notice runs in order: sound, lowered balance, toast, then a pause that the caller
 * awaits before leaving the page.
 */
#include "features/levels/gameplay_entry.h"

#include "core/async/waiting.h"
#include "core/data/preferences.h"
#include "core/text/formats.h"
#include "core/text/localized_text.h"
#include "features/levels/levels_texts.h"
#include "services/audio/one_shot_sounds.h"
#include "services/toast/app_top_toast.h"
#include "services/wallet/balance_service.h"

namespace {

constexpr auto feeNoticePause = 350ms;

PreferenceKey<bool> seenKey(GameplayLevelId id)
{
    // The level's name is part of the stored key, so renaming a level would make its information
    // unread again.
    return {"hokm_gameplay_level_info_seen_" + gameplayLevelNames.nameOf(id)};
}

} // namespace

bool GameplayLevelInfoService::hasSeen(GameplayLevelId id)
{
    return Preferences::get(seenKey(id)).value_or(false);
}

void GameplayLevelInfoService::markSeen(GameplayLevelId id)
{
    Preferences::set(seenKey(id), true);
}

bool GameplayRewardService::canEnter(const GameplayLevel& level)
{
    return UserCoinService::canAfford(level.entryFee);
}

Task<> GameplayRewardService::presentEntryFeeBeforeMatching(GameplayLevel level)
{
    if (level.entryFee <= 0)
        co_return;
    CoinSoundService::playEntryDeduction();
    // If the player cannot afford the fee, the balance is left alone, yet the toast and pause
    // still follow.
    if (canEnter(level))
        UserCoinService::applyFromServer(UserCoinService::balance().value() - level.entryFee);
    AppTopToast::show(LevelsTexts::feeDeducted(level.entryFee), {.icon = ToastIcon::coins});
    co_await sleepFor(feeNoticePause);
}
