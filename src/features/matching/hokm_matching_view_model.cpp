/*
 * Drives the search for a ranked table, from empty seats to the start of play. A matchmaking
 * session sends updates that fill the seats, start the countdown or report trouble, while a timer
 * notices when updates stop. The phase decides what may still happen: once it is failing or
 * leaving, late updates and further failures are ignored. A failure opens a dialog whose answer
 * leads to a retry or to the exit. Ending a session also refreshes the wallet, and a start waits
 * for an earlier session's end.
 */
#include "features/matching/hokm_matching_view_model.h"

#include "core/async/frames.h"
#include "features/matching/matching_failed_view_model.h"
#include "features/matching/matching_texts.h"
#include "services/audio/one_shot_sounds.h"
#include "services/game/active_match_session_service.h"
#include "services/game/entry_texts.h"
#include "services/game/gameplay_lock_service.h"
#include "services/maintenance/maintenance_guard.h"
#include "services/matchmaking/matchmaking_repository.h"
#include "services/matchmaking/ranked_matchmaking_session.h"
#include "services/navigation/navigator.h"
#include "services/profile/local_user_profile.h"
#include "services/wallet/wallet_sync_service.h"

using MatchmakingRepository::initialSearchingSlots;
using MatchmakingRepository::slotsAreComplete;

namespace {

// Silence this long ends a search that has no match; one with a match gets a second period, 48
// seconds in all.
constexpr auto stallLimit = 24s;
// A reconnection that settles sooner than this is not shown to the player.
constexpr auto reconnectIndicationDelay = 1600ms;
// How long the page stays for the server to hear that the player has left.
constexpr auto exitPatience = 2s;

// By level.
constexpr std::array vsPictures{"vs_green", "vs_blue", "vs_red", "vs_gold"};
// Indexed by the numeric value of the level, so the order must follow GameplayLevelId. The strings
// go into the file path as they are spelled.
constexpr std::array breathingItems{"green_matching_item_beginner", "blue_matching_item_profesional",
                                    "red_matching_item_unrivaled", "gold_maching_item_quendals_of_hokm"};

QString vectorAsset(const std::array<const char*, 4>& names, GameplayLevelId level)
{
    return QString("assets/images/vectors/%1.png").arg(names.at(static_cast<std::size_t>(level)));
}

// The fee comes back with the leave, so the wallet is asked after it.
Task<> syncWalletAfter(Task<> left)
{
    co_await left;
    WalletSyncService::syncAndApply();
}

} // namespace

HokmMatchingViewModel::HokmMatchingViewModel(HokmGameSession game)
    : ScreenViewModel({.view = "Matching/HokmMatchingScreen"})
    , m_game(std::move(game))
{
    showPlayers(initialSearchingSlots(m_game.level));
}

// Defined here, where RankedMatchmakingSession is a complete type, as the unique_ptr needs to
// delete it.
HokmMatchingViewModel::~HokmMatchingViewModel() = default;

QString HokmMatchingViewModel::vsAsset() const
{
    return vectorAsset(vsPictures, m_game.level.id);
}

QString HokmMatchingViewModel::breathingItemAsset() const
{
    return vectorAsset(breathingItems, m_game.level.id);
}

QString HokmMatchingViewModel::status() const
{
    // A full table keeps this text while the page gives way to play, instead of falling back to
    // searching.
    if (countingDown() || (m_phase == Phase::leaving && slotsAreComplete(m_players)))
        return MatchingTexts::everyoneFound();
    return m_reconnectShown ? MatchingTexts::reconnecting() : MatchingTexts::findingPlayers();
}

void HokmMatchingViewModel::onClosed()
{
    // Set before the session is cancelled, so updates caused by the cancelling are ignored.
    m_phase = Phase::leaving;
    endOwnedWork();
    if (m_session)
        m_session->cancel();
    m_focus.release();
}

Task<> HokmMatchingViewModel::startMatching()
{
    if (MaintenanceGuard::tryBlockNewGame())
        co_return co_await exit();
    // The watch starts before there is a session, so a slow end of the previous one is covered by
    // it too.
    noteSignOfLife();
    if (m_sessionEnd)
        co_await *m_sessionEnd;
    // The player may have left, or the watch may have failed the search, during the wait above.
    if (m_phase != Phase::searching)
        co_return;

    m_session = std::make_unique<RankedMatchmakingSession>(m_game.level);
    // Subscribed before the session starts, so its first updates are not missed.
    m_updates = m_session->updates().subscribe([this](const MatchmakingQueueResult& result) { handleUpdate(result); });
    const auto knownMatchId = m_game.nakamaMatchId.trimmed();
    // A blank match id starts a new search; a known one rejoins that match.
    if (co_await (knownMatchId.isEmpty() ? m_session->start() : m_session->resumeExisting(knownMatchId)))
        noteSignOfLife();
    else
        fail(MatchingTexts::noSocket, MatchingTexts::noPlayers());
}

void HokmMatchingViewModel::handleUpdate(const MatchmakingQueueResult& result)
{
    if (m_phase == Phase::failing || m_phase == Phase::leaving)
        return;
    if (result.isReconnecting()) {
        // The state goes from notSeen to seen here, and to settled with the next update of another
        // kind. Once settled, later reconnections no longer arm the indication.
        if (m_reconnect == Reconnect::notSeen)
            m_reconnect = Reconnect::seen;
        armReconnectIndication();
        return;
    }

    m_reconnectDelay.stop();
    if (m_reconnect == Reconnect::seen)
        m_reconnect = Reconnect::settled;
    if (result.isFailed())
        handleFailure(result);
    else
        handleProgress(result);
}

// Takes the result by value because the coroutine may suspend after the subscriber's reference has
// gone.
Task<> HokmMatchingViewModel::handleFailure(MatchmakingQueueResult result)
{
    if (result.isInsufficientCoins()) {
        fail(notEnoughCoinsText(), MatchingTexts::noPlayers());
    } else if (result.isLockedOut()) {
        co_await GameplayLockService::refresh();
        fail(activeGameText(), MatchingTexts::noPlayers());
    } else if (result.isStalled()) {
        // Failures of other kinds are recovered if a match is known and the search is still on;
        // otherwise they are passed over and the stall watch remains the limit.
        fail(MatchingTexts::lobbyStopped(), MatchingTexts::connectionLost());
    } else if (m_phase == Phase::searching && !m_matchId.isEmpty()) {
        noteSignOfLife();
        m_session->recoverLobby();
    }
}

void HokmMatchingViewModel::handleProgress(const MatchmakingQueueResult& result)
{
    noteSignOfLife();
    // An empty id clears the known match only while searching. In other states it is taken as left
    // out, and the known id stays.
    if (!result.matchId.isEmpty() || result.status == MatchmakingStatus::searching)
        m_matchId = result.matchId;
    if (!result.slots.isEmpty()) {
        for (int index = 0; index < result.slots.size(); ++index) {
            // Compared with the old players, so this loop must run before showPlayers replaces
            // them. A seat beyond the old list counts as not found.
            if (result.slots[index].isFound && !m_players.value(index).isFound)
                CasualRoomJoinSoundService::play();
        }
        showPlayers(result.slots);
        update(m_reconnectShown, false);
    }

    // Further ready updates must not disturb a countdown that is running.
    if (!result.isReady() || countingDown())
        return;
    // A match already in play skips the countdown, with placeholder seats if the players are not
    // all known.
    if (result.isPlaying)
        enterPlay(slotsAreComplete(m_players) ? m_players : initialSearchingSlots(m_game.level));
    else if (slotsAreComplete(m_players))
        update(m_phase, Phase::countingDown);
}

void HokmMatchingViewModel::showPlayers(const MatchingSlots& players)
{
    m_players = LocalUserProfile::applyToMatchingSlots(players);
    m_seats.replace(matchingSeats(m_game.level, m_players));
}

void HokmMatchingViewModel::noteSignOfLife()
{
    m_stallWatch.start(stallLimit, [this] { onSilence(); });
}

// A lobby gets as long again to come back.
void HokmMatchingViewModel::onSilence()
{
    const auto giveUp = [this] { fail(MatchingTexts::lobbyStopped(), MatchingTexts::connectionLost()); };
    if (m_matchId.isEmpty())
        return giveUp();
    armReconnectIndication();
    m_stallWatch.start(stallLimit, giveUp);
}

void HokmMatchingViewModel::armReconnectIndication()
{
    // An indication already waiting keeps its first deadline, so repeated reconnecting updates do
    // not postpone it.
    if (m_reconnect == Reconnect::settled || m_reconnectDelay.isActive())
        return;
    m_reconnectDelay.start(reconnectIndicationDelay, [this] {
        if (m_phase == Phase::searching)
            update(m_reconnectShown, true);
    });
}

void HokmMatchingViewModel::completeCountdown()
{
    if (!countingDown())
        return;
    // The session's own ready slots stand in if the shown seats are incomplete. If those are
    // incomplete too, the search goes on.
    const auto players = slotsAreComplete(m_players) ? m_players : m_session->readySlots();
    if (m_matchId.isEmpty())
        fail(MatchingTexts::noTable, MatchingTexts::noPlayers());
    else if (slotsAreComplete(players))
        enterPlay(players);
    else
        update(m_phase, Phase::searching);
}

Task<> HokmMatchingViewModel::fail(QString message, QString title)
{
    // A failed start, an update and the stall watch can each end up here; the first one wins and a
    // second dialog is not opened.
    if (m_phase == Phase::failing || m_phase == Phase::leaving)
        co_return;
    update(m_phase, Phase::failing);
    // Without a match the session is ended, and not awaited, so the dialog need not wait for the
    // server. With a match it is kept for recovery.
    if (m_matchId.isEmpty())
        endSession();
    else
        WalletSyncService::syncAndApply();

    if (co_await Navigator::show<MatchingFailedViewModel>(title, message) == true)
        co_await retry();
    else
        co_await exit();
}

// A session that has a match is kept through a failure.
Task<> HokmMatchingViewModel::retry()
{
    m_reconnectDelay.stop();
    update(m_reconnectShown, false);
    update(m_phase, Phase::searching);
    // No session means the failure ended it, so the seats are emptied and a new search begins.
    // Otherwise the kept lobby is recovered.
    if (!m_session) {
        showPlayers(initialSearchingSlots(m_game.level));
        return startMatching();
    }
    noteSignOfLife();
    return m_session->recoverLobby();
}

Task<> HokmMatchingViewModel::endSession()
{
    // Moving the session out empties m_session at once, so a second call cannot cancel it again
    // and waits for the stored end instead.
    if (const auto session = std::move(m_session))
        m_sessionEnd = syncWalletAfter(session->cancel());
    else
        WalletSyncService::syncAndApply();
    if (m_sessionEnd)
        co_await *m_sessionEnd;
}

Task<> HokmMatchingViewModel::exit()
{
    m_phase = Phase::leaving;
    // Waits at most two seconds for the leave, so a silent server cannot hold the player on the
    // page.
    co_await withTimeout(endSession(), exitPatience);
    finish();
}

Task<> HokmMatchingViewModel::enterPlay(MatchingSlots players)
{
    m_phase = Phase::leaving;
    // Detached before the page changes, since the match must outlive this search.
    m_session->detachForPlay();

    auto game = m_game;
    // Changes a copy; m_game keeps what the page was opened with.
    game.matchedSlots = LocalUserProfile::applyToMatchingSlots(players);
    game.nakamaMatchId = m_matchId;
    ActiveMatchSessionService::saveRanked(game);
    Navigator::push(Routes::hokmPlay, game);
    // Focus is held for one more frame after the push, so it is not released while the pages are
    // changing.
    co_await Frames::next();
    m_focus.release();
}
