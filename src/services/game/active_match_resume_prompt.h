// Takes the player back into the live match that the server knows of, without asking.
#pragma once

#include "core/text/localized_text.h"
#include "services/game/active_match_repository.h"

#include <functional>

class Screen;

inline constexpr LocalizedText matchNoLongerAvailableText{
    .fa = "این بازی دیگر در دسترس نیست و بسته شده است.",
    .en = "This game is no longer available and has been closed.",
    .ar = "هذه اللعبة لم تعد متاحة وأُغلقت.",
    .tr = "Bu oyun artık mevcut değil ve kapatıldı.",
};

// The room of a private table, joined again. Dropping it unopened leaves the room.
class RejoinedTable {
public:
    virtual ~RejoinedTable() = default;

    // Ends when the room has described itself. The caller limits the wait.
    virtual Task<> waitForLobbySnapshot() = 0;
    // Opens the table's screen as resumed, and hands the room over to it.
    virtual void open(const ActiveMatchSnapshot& match, const ActiveMatchStatus& status) = 0;
};

namespace ActiveMatchResumePrompt {

// One try to join the room of the match; null when it fails.
using TableRejoiner = std::function<Task<std::shared_ptr<RejoinedTable>>(ActiveMatchSnapshot match)>;
// Tells how the private tables of that mode are entered again.
void registerPrivateTable(ActiveMatchMode mode, TableRejoiner rejoin);

// Both answer whether a match screen was opened. Nothing is opened while one is, or once the caller has closed.
// Before a new game is started:
Task<bool> enterActiveIfAny(const Screen& caller);
// For the home screen. A ranked match counts only in its lobby or in play, and callers share one run.
Task<bool> enterCasualIfAny(const Screen& caller);

// A match is opened only once while the client stays in the foreground. This allows it again.
void resetSessionGate();

} // namespace ActiveMatchResumePrompt
