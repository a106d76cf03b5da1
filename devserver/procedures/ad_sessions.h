// What a watched video has earned, for the procedures that pay it out.
#pragma once

#include <QString>

namespace devserver {

struct Account;

// True once for each video of that kind that the player has watched and claimed.
bool takeWatchedVideo(Account& account, const QString& kind, const QString& levelId = {});

} // namespace devserver
