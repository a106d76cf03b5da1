/*
 * Runs one private table's screen from the lobby through the match to the way out. Room events
 * redraw the lobby until a ready snapshot starts a countdown or playLive starts the match
 * directly; both lead to beginPlay(), where initController() builds the match controller and
 * attaches it to the table model. m_starting marks the countdown and m_started what follows it,
 * and together they keep the start from happening twice. Failures pass through
 * failServerConnection(), and like the player's own exits they end in exitToHub().
 */
#include "features/private_tables/play/casual_play_view_model.h"

#include "core/async/frames.h"
#include "core/platform/sharing.h"
#include "features/private_tables/lobby/casual_lobby_state.h"
#include "features/private_tables/play/casual_play_texts.h"
#include "features/table/dialogs/hokm_exit_game_view_model.h"
#include "services/audio/hokm_music_service.h"
#include "services/backend/backend_connectivity_service.h"
#include "services/backend/nakama_client_service.h"
#include "services/game/active_match_session_service.h"
#include "services/game/gameplay_lock_service.h"
#include "services/maintenance/maintenance_guard.h"
#include "services/match/link/match_ending.h"
#include "services/navigation/navigator.h"
#include "services/toast/app_top_toast.h"
#include "widgets/text/common_texts.h"

namespace {

// The top gameplay level's own track.
constexpr int exclusiveTrack = 3;

TableOptions tableOptionsFor(const CasualTableSession& session)
{
    const auto level = session.gameplayLevel();
    TableOptions options{.level = level, .tableAsset = session.tableStyle.tableAsset()};
    // An exclusive table shows a result panel of its own.
    if (session.isFriendly())
        options.resultPanel = GameEndOptions{.level = level};
    return options;
}

QSet<QString> setOf(const QStringList& list)
{
    return {list.begin(), list.end()};
}

} // namespace

CasualPlayViewModel::CasualPlayViewModel(CasualPlayRouteArgs args)
    : ScreenViewModel({.view = "PrivateTables/CasualPlayScreen"})
    , m_args(std::move(args))
    , m_session(m_args.session)
    , m_connection(m_args.connection)
    , m_table(std::make_unique<HokmTableViewModel>(tableOptionsFor(m_session)))
{
    const auto levelId = m_session.gameplayLevel().id;
    // A match already under way is given no new session track, only its level, which is set
    // further down.
    if (!m_args.alreadyPlaying) {
        HokmMusicService::setActiveLevel(levelId);
        if (isFriendly())
            HokmMusicService::setRandomSessionTrack();
        else
            HokmMusicService::setSessionTrack(exclusiveTrack);
    }
    m_focus = GameFocusService::acquire(m_args.alreadyPlaying ? GameFocusPhase::playing : GameFocusPhase::lobby);

    if (m_connection) {
        // Kept apart from the watches below, so that leaving can cut off the room alone while the
        // rest of the screen goes on until it closes.
        m_roomSubscriptions.push_back(
            m_connection->lobby().subscribe([this](const CasualLobbySnapshot& snapshot) { onLobbyUpdate(snapshot); }));
        m_roomSubscriptions.push_back(
            m_connection->closed().subscribe([this](TableClosure closure) { onTableClosed(closure); }));
        m_roomSubscriptions.push_back(m_connection->reconnecting().subscribe([this] { showLobby(); }));
        m_roomSubscriptions.push_back(m_connection->playLive().subscribe([this] { onPlayLive(); }));
        saveLobbyResume();
    }
    watch(BackendConnectivityService::radioOff(), [this] { showLobby(); });
    watch(m_table->pinnedResult(), [this] { onResultPinned(); });
    watch(m_table->returnedFromBackground(), [this](Milliseconds) { resumeAfterForeground(); });
    // Set before showLobby(), which then draws no lobby over a running match. The controller is
    // still absent here; onShown() makes it.
    if (m_args.alreadyPlaying) {
        m_started = true;
        HokmMusicService::setActiveLevel(levelId);
        m_focus.upgrade();
    }
    showLobby();
}

CasualPlayViewModel::~CasualPlayViewModel()
{
    // The table listens to the controller, which therefore goes after it.
    m_table.reset();
}

QString CasualPlayViewModel::leaveLabel() const
{
    return isHost() && inLobby() ? CommonTexts::deleteTable() : CasualPlayTexts::closeRoom();
}

void CasualPlayViewModel::onShown()
{
    if (isHost() && !m_args.resumed)
        AppTopToast::show(isFriendly() ? CasualPlayTexts::friendlyCreated() : CasualPlayTexts::exclusiveCreated(),
                          {.icon = ToastIcon::players});
    // A start or a close may have come before anyone listened.
    if (m_connection && !m_started) {
        // A ready snapshot takes the usual way through the countdown. Only without one does a live
        // match start at once.
        if (const auto& latest = m_connection->latestSnapshot(); latest && latest->ready)
            onLobbyUpdate(*latest);
        else if (m_connection->playLive().value())
            onPlayLive();
    }
    if (m_connection && m_connection->closeReason())
        onTableClosed(*m_connection->closeReason());
    // This is the case of a table opened while already playing: the constructor marked it as
    // started but built no controller.
    if (m_started && !m_match && !initController())
        failServerConnection(CasualPlayTexts::connectionFailed);
}

void CasualPlayViewModel::onClosed()
{
    // First, so that nothing that arrives from now on saves the match again.
    m_roomSubscriptions.clear();
    endOwnedWork();
    // The member is emptied before dispose() runs, so whatever that sets off finds no connection
    // here. After leaveLobbyAndUnlock() it is already null, and nothing is disposed twice.
    if (auto connection = std::exchange(m_connection, nullptr))
        connection->dispose();
    m_focus.release();
    if (m_linkLoss)
        m_linkLoss->endOwnedWork();
    if (m_match)
        m_match->ending().dispose();
}

void CasualPlayViewModel::showLobby()
{
    // From here on the controller feeds the table, so only the countdown for the absent host has
    // to be cleared.
    if (m_started) {
        m_notices.setHostOfflineCloseAt(std::nullopt);
        return Q_EMIT changed();
    }
    const auto latest = m_connection ? m_connection->latestSnapshot() : std::nullopt;
    auto disconnectedIds = latest ? setOf(latest->disconnectedUserIds) : QSet<QString>();
    // With this device's own radio off, no snapshot can be counted on to report it, so the local
    // user is added by hand and their seat shows as disconnected.
    if (BackendConnectivityService::radioOff().value())
        disconnectedIds << NakamaClientService::userId();
    const auto state = CasualLobbyState::fromSession(latest ? setOf(latest->disconnectedNames) : QSet<QString>(),
                                                     disconnectedIds, m_session, CasualPlayTexts::waitingForPlayer());
    // Only an exclusive table counts down its host's absence. Without a snapshot there is no
    // deadline, and the notice is taken away.
    if (!isFriendly())
        m_notices.setHostOfflineCloseAt(latest ? latest->hostOfflineCloseAt : std::nullopt);
    const bool reconnecting = m_connection && m_connection->reconnecting().value();
    m_table->showLobby(state, reconnecting ? MatchConnectionStatus::reconnecting : MatchConnectionStatus::connected);
    Q_EMIT changed();
}

void CasualPlayViewModel::onLobbyUpdate(const CasualLobbySnapshot& snapshot)
{
    if (isClosed())
        return;
    // With a connection the session is rebuilt from it, and the snapshot only decides below
    // whether to start. Without one the old session is copied with the snapshot's host flag, slots
    // and style, where an unknown style id gives a default style.
    m_session = m_connection
        ? m_connection->toTableSession()
        : m_session.copyWith(snapshot.isHost,
                             CasualRoomConnection::slotsFromMatching(snapshot.slots, snapshot.playerCount),
                             PeriodGameTablesData::byCatalogId(snapshot.tableStyleId).value_or(PeriodGameTableStyle{}));
    showLobby();
    saveLobbyResume();
    // More snapshots may arrive during the countdown; m_starting keeps them from starting it
    // again.
    if (snapshot.ready && !m_started && !m_starting) {
        if (m_connection)
            m_connection->detachForPlay();
        HokmMusicService::setActiveLevel(m_session.gameplayLevel().id);
        m_focus.upgrade();
        // Marks the countdown only. Play begins when countdownDone() is called, or earlier if the
        // match goes live.
        m_starting = true;
        Q_EMIT changed();
    }
}

void CasualPlayViewModel::countdownDone()
{
    // The match may have gone live during the countdown, in which case its end has nothing left to
    // do.
    if (isClosed() || m_started)
        return;
    beginPlay();
}

void CasualPlayViewModel::onPlayLive()
{
    // The current value is read as well, so that a notice alone, without a live match, starts
    // nothing.
    if (!isClosed() && !m_started && m_connection && m_connection->playLive().value())
        enterStartedMatch();
}

// Enters a match that is already live, without a countdown. It repeats the steps that
// onLobbyUpdate() takes before one, since that may not have run.
void CasualPlayViewModel::enterStartedMatch()
{
    if (isClosed() || m_started)
        return;
    if (m_connection)
        m_connection->detachForPlay();
    HokmMusicService::setActiveLevel(m_session.gameplayLevel().id);
    m_focus.upgrade();
    beginPlay();
}

void CasualPlayViewModel::beginPlay()
{
    // Both flags change before the controller is built, so that a snapshot or playLive arriving
    // from now on cannot begin play a second time.
    m_starting = false;
    m_started = true;
    Q_EMIT changed();
    if (!initController())
        failServerConnection(CasualPlayTexts::connectionFailed);
}

// Takes the seats from the first source at hand: those matched on the connection, those passed
// with the route, then those of the session. Returns false, with nothing built, if the chosen
// source is empty; an empty list from the connection does not lead on to the next source. The
// caller must then report the failure.
bool CasualPlayViewModel::initController()
{
    MatchingSlots seats;
    if (m_connection && m_connection->matchedSlots())
        seats = *m_connection->matchedSlots();
    else if (!m_args.matchedSlots.isEmpty())
        seats = m_args.matchedSlots;
    else
        seats = ActiveMatchSnapshotSeats::slotsFromPeriod(m_session.seats);
    if (seats.isEmpty())
        return false;

    const HokmGameSession game{.level = m_session.gameplayLevel(),
                               .matchedSlots = seats,
                               .nakamaMatchId = m_session.matchId,
                               .openCompletedResult = m_args.openCompletedResult,
                               .completedWon = m_args.completedWon,
                               .completedPayoutCoins = m_args.completedPayoutCoins};
    m_match = std::make_unique<AuthoritativeHokmController>(game);
    m_linkLoss =
        std::make_unique<HokmPlayConnectionHandler>(*m_match, LinkLossPolicy::retryInDialog, [this] { exitToHub(); });
    // Watched before the match is started, so that one found to be unavailable right away is still
    // reported.
    watch(m_match->ending().unavailable(),
          [this](TableClosure closure) { failServerConnection(textForClosure(closure, ReasonSource::match)); });
    watch(m_match->changed(), [this] { onMatchChanged(); });
    m_table->attach(*m_match);
    // Replaces what the lobby saved, now with the seats that the match is played with.
    ActiveMatchSessionService::save(m_session.toActiveMatch(seats));
    HokmMusicService::setActiveLevel(game.level.id);
    m_focus.upgrade();
    Q_EMIT changed();
    startAfterNextFrame();
    return true;
}

Task<> CasualPlayViewModel::startAfterNextFrame()
{
    // Lets initController() return and the changed screen be drawn before the match starts. The
    // controller is tested afterwards because a frame has passed.
    co_await Frames::next();
    if (m_match)
        co_await m_match->startMatch();
}

void CasualPlayViewModel::saveLobbyResume() const
{
    // Without a match id there is nothing to come back to, so nothing is saved.
    if (!m_session.matchId.isEmpty())
        ActiveMatchSessionService::save(
            m_session.toActiveMatch(ActiveMatchSnapshotSeats::slotsFromPeriod(m_session.seats)));
}

void CasualPlayViewModel::onTableClosed(TableClosure closure)
{
    if (!isClosed())
        failServerConnection(textForClosure(closure, ReasonSource::room));
}

void CasualPlayViewModel::onMatchChanged()
{
    // Only a friendly table holds its match for those who are away.
    if (isFriendly() && m_match)
        m_notices.setHold(m_match->leaveClosing(), m_match->disconnectWaits());
}

void CasualPlayViewModel::onResultPinned()
{
    const auto& pinned = m_table->pinnedResult().value();
    // The panel is made once, from the first pinned result; later changes do not replace it. A
    // friendly table gets its panel through tableOptionsFor() instead.
    if (isFriendly() || !pinned || m_exclusiveResult)
        return;
    m_exclusiveResult = std::make_unique<GameEndViewModel>(
        *pinned, GameEndOptions{.level = m_session.gameplayLevel(), .prizeIsFixed = true});
    Q_EMIT changed();
}

// The same closure reads differently by its source: gone gives hostDeleted when the room reports
// it, but playerDidNotReconnect when the match does.
QString CasualPlayViewModel::textForClosure(TableClosure closure, ReasonSource source) const
{
    using enum TableClosure;
    // The room closes, or goes, only with its host; a match may be gone for a player who did not come back.
    const bool hostGone =
        closure == hostLeft || (source == ReasonSource::room && (closure == gone || closure == closed));
    if (hostGone)
        return CasualPlayTexts::hostDeleted();
    if (closure == playerLeft && isFriendly())
        return CasualPlayTexts::playerLeft();
    return CasualPlayTexts::playerDidNotReconnect();
}

void CasualPlayViewModel::failServerConnection(const QString& text)
{
    // A pinned result must stay on screen even if the connection closes after the match. m_closing
    // lets only the first of several failures show its toast and leave.
    if (m_table->pinnedResult().value() || m_closing || isClosed())
        return;
    m_closing = true;
    ActiveMatchSessionService::abandon(m_session.matchId);
    AppTopToast::show(text, {.icon = ToastIcon::info, .allowDuringPlay = true});
    exitToHub();
}

void CasualPlayViewModel::startGame()
{
    if (m_starting || !isHost())
        return;
    // With 3 of 4 seats taken the host gets a toast, and nothing is sent.
    if (m_session.occupiedCount() < m_session.maxPlayers) {
        AppTopToast::show(CasualPlayTexts::notAllJoined(), {.icon = ToastIcon::playersMissing});
        return;
    }
    if (MaintenanceGuard::tryBlockNewGame())
        return;
    if (!m_connection)
        return failServerConnection(CasualPlayTexts::connectionFailed);
    // Changes nothing on this screen by itself: it moves on when a ready snapshot or playLive
    // comes back.
    m_connection->startGame();
}

void CasualPlayViewModel::deleteTable()
{
    if (isHost() && !m_started)
        m_leaving.run([this] { return confirmDelete(); });
}

void CasualPlayViewModel::leave()
{
    // Once the match is over there is nothing left to forfeit, and exit() is the way out.
    if (!m_table->pinnedResult().value() && (!m_match || m_match->state().phase != HokmPhase::gameEnd))
        m_leaving.run([this] { return confirmLeave(); });
}

void CasualPlayViewModel::exit()
{
    m_exiting.run([this] { return exitAfterMatch(); });
}

Task<> CasualPlayViewModel::confirmLeave()
{
    // A host who leaves the lobby takes the table along, so the question asked is the one about
    // deleting.
    if (!m_started && isHost())
        co_return co_await confirmDelete();
    const auto confirmed = co_await Navigator::show<HokmExitGameViewModel>(false);
    // The match may have ended or the screen closed while the dialog was open; the answer then no
    // longer counts.
    if (confirmed != true || isClosed() || m_table->pinnedResult().value())
        co_return;
    if (m_match) {
        m_match->ending().forfeit();
        // If the forfeit has pinned a result, the player stays to see it.
        if (m_table->pinnedResult().value())
            co_return;
        co_await unlockAfterLeave();
    } else {
        co_await leaveLobbyAndUnlock();
    }
    exitToHub();
}

Task<> CasualPlayViewModel::confirmDelete()
{
    const auto confirmed = co_await Navigator::push(Routes::tableDeleteConfirmDialog);
    if (confirmed != true || isClosed())
        co_return;
    co_await leaveLobbyAndUnlock();
    exitToHub();
}

Task<> CasualPlayViewModel::leaveLobbyAndUnlock()
{
    // First, so that a snapshot that comes meanwhile saves nothing again.
    m_roomSubscriptions.clear();
    // Done before the waits below, so that the table is already given up if the screen closes
    // during them.
    ActiveMatchSessionService::abandon(m_session.matchId);
    if (auto connection = std::exchange(m_connection, nullptr))
        co_await connection->dispose(true);
    co_await unlockAfterLeave();
}

Task<> CasualPlayViewModel::unlockAfterLeave()
{
    // Focus is given up before the lock is read anew, and callers wait for both, so that the hub
    // is not reached with an old lock state.
    m_focus.release();
    co_await GameplayLockService::refresh();
}

Task<> CasualPlayViewModel::exitAfterMatch()
{
    if (m_match)
        m_match->ending().dismiss();
    ActiveMatchSessionService::finishMatch(m_session.matchId);
    co_await unlockAfterLeave();
    exitToHub();
}

Task<> CasualPlayViewModel::resumeAfterForeground()
{
    if (m_connection)
        co_await m_connection->ensureJoined();
    // The start may have been missed in the background, so the connection is asked directly. It is
    // tested again because it may have been let go during the wait.
    if (!m_started && m_connection && (m_connection->playLive().value() || m_connection->isStarted()))
        enterStartedMatch();
}

void CasualPlayViewModel::copyCode() const
{
    // Where the platform offers no sharing, this does nothing.
    if (auto* sharing = Platform::find<Sharing>())
        sharing->shareText(m_session.tableNumber);
}

void CasualPlayViewModel::exitToHub()
{
    if (isClosed())
        return;
    const auto& hub = isFriendly() ? Routes::periodGame.name : Routes::exclusiveGame.name;
    // A resumed table was opened from the home screen, with no hub beneath it.
    if (Navigator::isOpen(hub) || !Navigator::isDefined(hub))
        return Navigator::popUntil(hub);
    // Going home first removes this table from beneath the hub, so that going back from there does
    // not lead to it.
    Navigator::popToHome();
    Navigator::push(isFriendly() ? Routes::periodGame : Routes::exclusiveGame);
}
