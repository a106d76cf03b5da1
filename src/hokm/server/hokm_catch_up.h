// How a table that has fallen behind the server gets to the newest view.
#pragma once

struct HokmGameState;
struct PlayerView;

enum class HokmCatchUpMode {
    playNormally,
    fastForward, // the missing cards of the trick fly quickly
    jumpToLive, // the view is shown at once
};

namespace HokmCatchUp {

HokmCatchUpMode modeFor(const PlayerView& view, const HokmGameState& shown, bool openingFinished);

} // namespace HokmCatchUp
