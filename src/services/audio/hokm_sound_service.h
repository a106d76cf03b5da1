// The sounds of the card table.
#pragma once

enum class HokmSoundType {
    click,
    cardPlay,
    cardDrag,
    hakemSelected,
    trumpChosen,
    trumpSlam,
    trumpOverTrump,
    roundWin,
    roundLose,
    gameStart,
    yourTurn,
};

namespace HokmSoundService {

void play(HokmSoundType type);
void playCollect();
// That many cards dealt to one seat, one after another.
void playDealBatch(int count);
void cancelDealBatch();

} // namespace HokmSoundService
