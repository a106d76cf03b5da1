// The settings of the menu music, which the lobby music follows too, and whether its time has come.
#pragma once

#include "core/async/observable.h"

#include <optional>

namespace AudioService {

void init();

const Observable<bool>& backgroundMusicEnabled();
const Observable<double>& backgroundMusicVolume();
// The player's own choices.
void setBackgroundMusicEnabled(bool enabled);
void setBackgroundMusicVolume(double volume);
void applyFromServer(std::optional<bool> enabled, std::optional<double> volume);
void resetForSignOut();
// A change by the player, which the server has yet to learn of.
const Event<>& chosen();

void holdMenuMusicForSplash();
void releaseSplashMenuMusicHold();
// After a moment, so that the screen settles first.
void startBackgroundMusicOnHome();
void restoreMenuMusic();
// Whether the menu music has been started and is not held. The settings and a match may still silence it.
const Observable<bool>& menuMusicDue();

} // namespace AudioService
