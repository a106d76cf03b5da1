#include "services/audio/one_shot_sounds.h"

#include "core/async/frames.h"
#include "core/process_wide.h"
#include "services/audio/sfx_player.h"

namespace {

struct Players {
    SfxPlayer click{"sounds/click.wav", 0.8};
    SfxPlayer entryDeduction{"sounds/music/the_sound_of_coins_being_deducted_when_entering_the_game.mp3", 0.85};
    SfxPlayer coinsAdded{"sounds/music/the_sound_of_coins_increasing_during_a_purchase_and_being_added.mp3", 0.85};
    SfxPlayer freeRewardClaim{"sounds/music/the_sound_of_claiming_free_coins.mp3", 0.85};
    SfxPlayer cardEntrance{"sounds/card_entrance.mp3"};
    SfxPlayer roomJoin{"sounds/music/user_joined_in_room_exclusive_and_period_game.mp3"};
    SfxPlayer countdown{"sounds/music/timer_countdown.mp3"};
    SfxPlayer matchWon{"sounds/music/vin_game.mp3"};
    SfxPlayer matchLost{"sounds/music/losse_game.mp3"};
};

Players& players()
{
    return processWide<Players>();
}

Task<> replayAfterFrame(SfxPlayer* player)
{
    co_await Frames::next();
    player->replay();
}

} // namespace

void ClickSoundService::warmUp()
{
    players().click.prepare();
}

void ClickSoundService::play()
{
    players().click.play();
}

void CoinSoundService::playEntryDeduction()
{
    players().entryDeduction.play();
}

void CoinSoundService::playCoinsAdded()
{
    players().coinsAdded.play();
}

void CoinSoundService::playFreeRewardClaim()
{
    players().freeRewardClaim.play();
}

void CardEntranceSoundService::play()
{
    players().cardEntrance.replay();
}

void CasualRoomJoinSoundService::warmUp()
{
    players().roomJoin.prepare();
}

void CasualRoomJoinSoundService::play()
{
    players().roomJoin.play();
}

void CasualRoomJoinSoundService::playTimes(int count)
{
    for (int i = 0; i < count; ++i)
        play();
}

void TimerCountdownSoundService::play()
{
    players().countdown.play();
}

void MatchResultSoundService::scheduleForDialog(bool won)
{
    replayAfterFrame(won ? &players().matchWon : &players().matchLost);
}
