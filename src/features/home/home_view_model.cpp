/*
 * Leads the home page through its stages. At the start it waits for the backend, then goes to the
 * entry page, hands over to a live match or settles in, which starts the poll and queues the entry
 * prompts. Later returns come through onForeground and onUncovered; the latter also makes up for
 * the settling that a match had put off. Both do nothing while a game has the focus, so the end of
 * that focus is watched as well.
 */
#include "features/home/home_view_model.h"

#include "core/async/waiting.h"
#include "core/platform/app_lifecycle.h"
#include "features/home/entry_prompts.h"
#include "features/home/welcome/welcome_dialogs.h"
#include "services/account/player_state_repository.h"
#include "services/audio/audio_service.h"
#include "services/backend/backend_bootstrap.h"
#include "services/focus/game_focus_service.h"
#include "services/game/active_match_resume_prompt.h"
#include "services/game/gameplay_lock_service.h"
#include "services/game/match_result_pending_service.h"
#include "services/game/room_entry_lock.h"
#include "services/navigation/navigator.h"
#include "services/onboarding/onboarding_flags.h"
#include "services/profile/user_profile_service.h"
#include "services/shop/shop_catalog_service.h"

namespace {

constexpr auto backendPatience = 8s;
constexpr auto secondResumeCheckDelay = 350ms;
constexpr auto refreshPeriod = 30s;

} // namespace

HomeViewModel::HomeViewModel(HomePrompts prompts)
    : ScreenViewModel({.view = "Home/HomeScreen"})
    , m_prompts(std::move(prompts))
{
    follow(GameplayLockService::locked());
    watch(appLifecycle(), [this](AppLifecycleState state) {
        if (state == AppLifecycleState::resumed)
            onForeground();
    });
    // A match screen gives up the focus only after it has left, which is later than this page is uncovered.
    watch(GameFocusService::phase(), [this](GameFocusPhase phase) {
        // If another page still covers this one, the work is left for the moment when it is
        // uncovered.
        if (phase == GameFocusPhase::none && !covered().value())
            onUncovered();
    });
}

bool HomeViewModel::locked() const
{
    return GameplayLockService::isLocked();
}

void HomeViewModel::resumeActiveGame()
{
    ActiveMatchResumePrompt::enterActiveIfAny(*this);
}

Task<> HomeViewModel::openGame(Game game)
{
    // Without a known match there is nothing to wait for, and the tap goes straight on.
    if (!GameplayLockService::activeMatchId().isEmpty() && co_await ActiveMatchResumePrompt::enterActiveIfAny(*this))
        co_return;
    // Checked after the wait, during which the page may have been covered or locked. The array is
    // indexed by the enum and must keep its order.
    if (!locked() && !covered().value())
        Navigator::push(std::array{Routes::hokmGame, Routes::exclusiveGame, Routes::periodGame}[game]);
}

Task<> HomeViewModel::start()
{
    // After this time the start goes on, whether the backend has settled or not.
    if (BackendBootstrap::inFlight())
        co_await withTimeout(BackendBootstrap::settled(), backendPatience);

    // Comes before the resume check, so a player without a finished setup is not led into a match.
    // The stage then stays at starting.
    if (!UserProfileService::isSetupComplete())
        Navigator::replaceAll(Routes::entry);
    else if (co_await resumeOrStartMusic())
        m_stage = Stage::handedToMatch;
    else
        settleIn();
}

Task<bool> HomeViewModel::resumeOrStartMusic()
{
    if (co_await ActiveMatchResumePrompt::enterCasualIfAny(*this))
        co_return true;
    if (!GameFocusService::isActive())
        AudioService::startBackgroundMusicOnHome();
    // The second look finds a match that became known only after the first.
    co_await sleepFor(secondResumeCheckDelay);
    co_return co_await ActiveMatchResumePrompt::enterCasualIfAny(*this);
}

void HomeViewModel::settleIn()
{
    m_stage = Stage::settled;
    // The hall-of-fame prompt checks this before it queues anything.
    MatchResultPendingService::setHomeReady(true);
    // The poll also runs beneath other pages until onClosed stops it, but a tick during a game
    // does nothing.
    m_inboxPoll.startRepeating(refreshPeriod, [this] {
        if (!GameFocusService::isActive() && BackendBootstrap::ready())
            refreshPlayerStateForInbox();
    });
    if (GameFocusService::isActive())
        return;
    // The job may still be running when the page closes, so it gets a copy of the prompts and a
    // token of the page's lifetime instead of `this`.
    AppPromoPromptQueue::enqueue("home-entry-prompts", [prompts = m_prompts, home = lifetime()](RunningPrompt running) {
        return presentEntryPrompts(running, prompts, home);
    });
}

void HomeViewModel::onForeground()
{
    if (GameFocusService::isActive())
        return;
    ActiveMatchResumePrompt::enterCasualIfAny(*this);
    // While start is still at work, only the resume check runs.
    if (m_stage != Stage::starting)
        refreshAll();
}

void HomeViewModel::onUncovered()
{
    if (GameFocusService::isActive())
        return;
    // The page that closed may still be entering a table, which is left rather than resumed.
    const bool entering = RoomEntryLock::isRunning();
    refreshAll();
    // Start had left for a match, so music, poll and entry prompts begin only now.
    if (m_stage == Stage::handedToMatch) {
        AudioService::startBackgroundMusicOnHome();
        settleIn();
    }
    // The guide holds back the resume check and the prompts, but not the refresh above.
    if (FirstPlayGuideService::active().value())
        return;

    if (!entering)
        ActiveMatchResumePrompt::enterCasualIfAny(*this);
    maybeShowWelcomeRewardDialog();
    maybeShowNews();
    // An empty std::function would throw when called.
    if (m_prompts.personalOffer.maybeShow)
        m_prompts.personalOffer.maybeShow();
}

void HomeViewModel::onClosed()
{
    // Without a home page, cups are left waiting rather than queued.
    MatchResultPendingService::setHomeReady(false);
    m_inboxPoll.stop();
    endOwnedWork();
}

void HomeViewModel::refreshAll()
{
    if (!BackendBootstrap::ready())
        return;
    refreshPlayerStateForInbox();
    ShopCatalogService::syncFromServer({.force = true});
}

Task<> HomeViewModel::refreshPlayerStateForInbox()
{
    co_await PlayerStateRepository::syncAndApply();
    // Follows the sync, so that the prompts look at the state after it.
    maybeShowNews();
}

void HomeViewModel::maybeShowNews() const
{
    for (const auto& news : m_prompts.news)
        news.maybeShow();
}
