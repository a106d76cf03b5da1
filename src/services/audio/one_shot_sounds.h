// The sound effects outside the card table.
#pragma once

namespace ClickSoundService {
void warmUp();
void play();
} // namespace ClickSoundService

namespace CoinSoundService {
void playEntryDeduction();
void playCoinsAdded();
void playFreeRewardClaim();
} // namespace CoinSoundService

namespace CardEntranceSoundService {
void play();
}

namespace CasualRoomJoinSoundService {
void warmUp();
void play();
// At most two of them are heard.
void playTimes(int count);
} // namespace CasualRoomJoinSoundService

namespace TimerCountdownSoundService {
void play();
}

namespace MatchResultSoundService {
// Plays after the next frame, when the dialog is on screen.
void scheduleForDialog(bool won);
} // namespace MatchResultSoundService
