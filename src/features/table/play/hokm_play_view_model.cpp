/*
 * Runs a ranked match from the moment its screen is shown until the table is popped. One
 * controller feeds both the table and the connection handler, and the table's pinned result
 * separates the two ways out: before it, leaving asks first and then forfeits; after it, the
 * player's state is synced before the table closes. A lost match, a failed start and a normal exit
 * all end in exitTable().
 */
#include "features/table/play/hokm_play_view_model.h"

#include "features/table/dialogs/hokm_exit_game_view_model.h"
#include "hokm/hokm_match_result.h"
#include "services/account/player_state_repository.h"
#include "services/audio/hokm_music_service.h"
#include "services/match/link/match_ending.h"
#include "services/navigation/navigator.h"
#include "services/profile/user_profile_stats_service.h"
#include "services/shop/shop_personal_offer_service.h"
#include "services/toast/app_top_toast.h"
#include "services/wallet/balance_service.h"

namespace {

// Read while the screen is being built, before startMatch(), so cupsHeld is the balance that a
// loss will be measured against. In the first-play guide all changes are hidden and cup changes
// are switched off as well.
TableOptions tableOptionsFor(const HokmGameSession& session)
{
    return {.level = session.level,
            .resultPanel = GameEndOptions{.level = session.level,
                                          .hideDeltas = session.isFirstPlayGuide,
                                          .showCupDeltas = !session.isFirstPlayGuide,
                                          .doubleCupsForYou = session.rewardVideoWatched,
                                          .cupsHeld = UserCupService::balance().value()}};
}

} // namespace

// The table and the connection handler keep hold of m_match, so it must stay declared before them:
// members are built in that order and destroyed in reverse.
HokmPlayViewModel::HokmPlayViewModel(const HokmGameSession& session)
    : ScreenViewModel({.view = "Table/HokmPlayScreen"})
    , m_match(session, {.exitIfRosterBlank = true})
    , m_table(tableOptionsFor(session))
    , m_connection(m_match, LinkLossPolicy::retrySilently, [this] { exitTable(); })
{
    HokmMusicService::setActiveLevel(session.level.id);
    m_table.attach(m_match);
    watch(m_match.ending().unavailable(), [this](TableClosure) { m_connection.leaveUnavailableMatch(); });
    watch(m_table.pinnedResult(), [](const std::optional<HokmGameState>& result) {
        ShopPersonalOfferService::onMatchFinished(HokmMatchResult::humanWon(*result));
    });
}

bool HokmPlayViewModel::hasMatch() const
{
    // Both are required: an id without matched slots, or slots without an id, counts as no match.
    return !m_match.session().matchedSlots.isEmpty() && !m_match.session().nakamaMatchId.isEmpty();
}

void HokmPlayViewModel::leave()
{
    // Back also comes here, so once the result is pinned it does nothing and exit() is the way
    // out.
    if (!m_table.pinnedResult().value())
        m_leaving.run([this] { return confirmLeave(); });
}

void HokmPlayViewModel::exit()
{
    m_exiting.run([this] { return exitAfterMatch(); });
}

void HokmPlayViewModel::onShown()
{
    if (hasMatch()) {
        m_match.startMatch();
        return;
    }
    AppTopToast::show("اتصال به بازی برقرار نشد.", {.icon = ToastIcon::failure, .allowDuringPlay = true});
    exitTable();
}

void HokmPlayViewModel::onClosed()
{
    // Recovery work uses the match's link and ending, so it is stopped before the ending is
    // disposed of.
    m_connection.endOwnedWork();
    m_match.ending().dispose();
    m_focus.release();
}

Task<> HokmPlayViewModel::confirmLeave()
{
    const bool simple = UserProfileStatsService::isFirstRankedGame(m_match.session().level.id);
    // Anything but a clear yes leaves the match running.
    const auto confirmed = co_await Navigator::show<HokmExitGameViewModel>(simple);
    // The match may have ended behind the dialog.
    if (confirmed == true && !m_table.pinnedResult().value())
        m_match.ending().forfeit();
}

Task<> HokmPlayViewModel::exitAfterMatch()
{
    m_match.ending().dismiss();
    // The table stays up until the sync is done. The screen may be closed in the meantime, which
    // exitTable() checks for.
    co_await PlayerStateRepository::syncAndApply();
    exitTable();
}

void HokmPlayViewModel::exitTable()
{
    // Several paths lead here, some after a wait, and a screen that is already closed must not
    // move the navigator again.
    if (!isClosed())
        Navigator::popUntil(Routes::hokmGame.name);
}
