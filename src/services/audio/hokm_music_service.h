// Which of the four tracks plays during a match. Each level has its own; a VIP may choose any.
#pragma once

#include "core/async/observable.h"
#include "core/data/json.h"
#include "hokm/gameplay_level.h"

namespace HokmMusicService {

inline constexpr int trackCount = 4;

void init();

const Observable<bool>& enabled();
const Observable<int>& selectedTrack();
const Observable<std::optional<GameplayLevelId>>& activeLevelId();

int defaultTrackFor(GameplayLevelId level);
// The level defaults to the active one.
bool canSelectTrack(int track, std::optional<GameplayLevelId> level = {});
// The player's own choices. False when the track is not theirs to choose.
bool selectTrack(int track);
void setEnabled(bool enabled);

// For the play screens. A session track is fixed for a private table, until it is left.
void setActiveLevel(GameplayLevelId level);
void setSessionTrack(int track);
void setRandomSessionTrack();

void applyFromServer(const Json& track, const Json& tracksByLevel, std::optional<bool> enabled);
QJsonObject tracksByLevelForSync();
void resetForSignOut();
// A change by the player, which the server has yet to learn of.
const Event<>& chosen();

// What a match sounds like now; nothing for silence.
const Observable<std::optional<int>>& audibleTrack();

} // namespace HokmMusicService
