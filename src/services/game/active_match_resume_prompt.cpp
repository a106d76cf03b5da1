/*
 * Finds the player's live match through the server and puts its screen back up. `enter` asks
 * `findLiveMatch`, then either pushes a route for a ranked match, or has the rejoiner registered
 * for the mode join the room and open the table. The rejoiners, the shared casual run and the
 * session gate sit in one process-wide `State`. A server call can outlast the screen that asked,
 * so the checks on that screen are repeated after the waits.
 */
#include "services/game/active_match_resume_prompt.h"

#include "core/async/waiting.h"
#include "core/logging/app_logger.h"
#include "core/process_wide.h"
#include "services/focus/game_focus_service.h"
#include "services/game/active_match_session_service.h"
#include "services/game/gameplay_lock_service.h"
#include "services/navigation/navigator.h"
#include "services/toast/app_top_toast.h"

namespace ActiveMatchResumePrompt {
namespace {

constexpr int rejoinTries = 4;
constexpr auto rejoinBackOff = 400ms;
constexpr auto lobbySnapshotTimeout = 5s;

enum class RankedPhases { any, lobbyOrPlaying };

struct State {
    std::map<ActiveMatchMode, TableRejoiner> rejoiners;
    SingleFlight<bool> casualEntry;
    // The match that was opened last, or is being opened.
    QString sessionGate;
};

State& state()
{
    return processWide<State>();
}

// The screen that asked, which may close while the server is being asked.
class Caller {
public:
    // Looks the screen up among the stack's layers to get a weak pointer to it. A screen that is
    // not in the stack leaves the pointer empty, so `isShown` is false and nothing gets opened.
    explicit Caller(const Screen& screen)
    {
        const auto& layers = ScreenStack::instance().layers();
        if (const auto found = std::ranges::find(layers, &screen, &std::shared_ptr<Screen>::get); found != layers.end())
            m_screen = *found;
    }

    bool isShown() const
    {
        const auto screen = m_screen.lock();
        return screen && !screen->isClosed();
    }

private:
    std::weak_ptr<const Screen> m_screen;
};

void log(const QString& line)
{
    AppLogger::info("[Resume] " + line, {});
}

Task<std::optional<ActiveMatchStatus>> findLiveMatch()
{
    auto status = co_await ActiveMatchRepository::fetchResume();
    if (!status) {
        log("player_resume unavailable");
        co_return std::nullopt;
    }
    // The stored record is cleared only when the match is finished or unavailable. An inactive
    // reply that is still available and unfinished leaves it in place.
    if (!status->active || status->matchId.isEmpty() || status->finished) {
        if (status->finished || !status->available)
            ActiveMatchSessionService::clear();
        log(QString("player_resume active=%1 phase=%2 finished=%3 id=%4")
                .arg(QVariant(status->active).toString(), status->phase, QVariant(status->finished).toString(),
                     status->matchId));
        co_return std::nullopt;
    }
    if (!status->mode || ActiveMatchSessionService::wasAbandoned(status->matchId))
        co_return std::nullopt;
    log(QString("server %1 %2 phase=%3")
            .arg(activeMatchModeNames.nameOf(*status->mode), status->matchId, status->phase));
    co_return status;
}

// Dereferences `mode`, so the status must have one; `findLiveMatch` lets none through without it.
// The status names no players, so the seats carry little more than their roles.
ActiveMatchSnapshot snapshotOf(const ActiveMatchStatus& status)
{
    using enum MatchingPlayerRole;
    return {
        .mode = *status.mode,
        .matchId = status.matchId,
        .levelId = status.levelId,
        .matchedSlots = {{.role = you, .isFound = true}, {.role = opponent}, {.role = partner}, {.role = opponent}},
        .savedAtMs = Clock::now().toMSecsSinceEpoch(),
        .table = status.table,
    };
}

Task<std::shared_ptr<RejoinedTable>> rejoin(ActiveMatchSnapshot match)
{
    // An unregistered mode yields an empty function here, which ends the loop before its first
    // pass and gives null at once.
    const auto rejoiner = state().rejoiners[match.mode];
    for (int attempt = 0; rejoiner && attempt < rejoinTries; ++attempt) {
        // The wait grows with the attempt: 0, 400, 800 and 1200 ms, so four failed tries add 2.4 s
        // to the joins themselves.
        co_await sleepFor(attempt * rejoinBackOff);
        if (auto table = co_await rejoiner(match))
            co_return table;
    }
    co_return nullptr;
}

Task<> forgetIfGone(Caller caller, QString matchId)
{
    // No answer proves nothing, so the match is then kept, as it is when the server still has it
    // unfinished. Otherwise both the lock's copy and the stored record must go, or the dead match
    // would be offered again.
    const auto status = co_await ActiveMatchRepository::fetchStatus(matchId);
    if (!status || (status->available && !status->finished))
        co_return;
    GameplayLockService::forgetMatch(matchId);
    ActiveMatchSessionService::abandon(matchId);
    if (caller.isShown())
        AppTopToast::show(matchNoLongerAvailableText(), {.icon = ToastIcon::info});
}

Task<bool> openPrivateTable(Caller caller, ActiveMatchStatus status)
{
    const auto match = snapshotOf(status);
    const auto table = co_await rejoin(match);
    if (table)
        co_await withTimeout(guarded(table->waitForLobbySnapshot()), lobbySnapshotTimeout);
    if (table && caller.isShown()) {
        table->open(match, status);
        co_return true;
    }

    // Reached when the join failed or the caller closed meanwhile. The gate has to open again, or
    // `enter` would refuse this match on the next try.
    state().sessionGate.clear();
    if (!table)
        co_await forgetIfGone(caller, match.matchId);
    co_return false;
}

Task<bool> enter(Caller caller, RankedPhases phases)
{
    const auto mayOpen = [&] { return caller.isShown() && !GameFocusService::isActive(); };
    if (!mayOpen())
        co_return false;
    const auto status = co_await findLiveMatch();
    // The gate holds back only the id that it names; a different live match still passes.
    if (!status || !mayOpen() || state().sessionGate == status->matchId)
        co_return false;

    // The phase limit concerns ranked matches alone. Private tables go on in whatever phase they
    // are.
    const bool isRanked = status->mode == ActiveMatchMode::ranked;
    if (isRanked && phases == RankedPhases::lobbyOrPlaying && !status->isLobby() && !status->isPlaying())
        co_return false;

    // Set before the join starts, because `enterActiveIfAny` does not go through `casualEntry` and
    // could otherwise open the same match during the wait.
    state().sessionGate = status->matchId;
    if (!isRanked)
        co_return co_await openPrivateTable(caller, *status);
    // Every phase other than the lobby leads to the play screen, which under `RankedPhases::any`
    // includes phases that are not "playing".
    Navigator::push(status->isLobby() ? Routes::hokmMatching : Routes::hokmPlay, snapshotOf(*status).toHokmSession());
    co_return true;
}

} // namespace

void registerPrivateTable(ActiveMatchMode mode, TableRejoiner rejoin)
{
    state().rejoiners[mode] = std::move(rejoin);
}

Task<bool> enterActiveIfAny(const Screen& caller)
{
    return enter(Caller(caller), RankedPhases::any);
}

Task<bool> enterCasualIfAny(const Screen& caller)
{
    // Who joins a run already under way gets its answer, which depends on the screen that started
    // it.
    return state().casualEntry.run([&] { return enter(Caller(caller), RankedPhases::lobbyOrPlaying); });
}

// Does nothing during a game, so that the match on screen cannot be opened a second time.
void resetSessionGate()
{
    if (!GameFocusService::isActive())
        state().sessionGate.clear();
}

} // namespace ActiveMatchResumePrompt
