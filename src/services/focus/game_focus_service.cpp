/*
 * Keeps one shared map of open claims and publishes the highest phase among them. Opening or
 * upgrading a handle publishes at once; releasing one removes its claim at once but publishes a
 * frame later.
 */
#include "services/focus/game_focus_service.h"

#include "core/async/frames.h"
#include "core/process_wide.h"
#include "services/toast/app_top_toast.h"

#include <map>

namespace {

struct State {
    // Keyed by handle id. Ids start at 1, so the 0 of an empty or moved-from handle is never found
    // here.
    std::map<int, GameFocusPhase> handles;
    int lastId = 0;
    Observable<GameFocusPhase> phase;
};

State& state()
{
    return processWide<State>();
}

GameFocusPhase computedPhase()
{
    auto highest = GameFocusPhase::none;
    for (const auto& [id, phase] : state().handles)
        highest = std::max(highest, phase);
    return highest;
}

void applyPhase()
{
    const auto phase = computedPhase();
    // Must come before the set below, as isActive reads the phase still published: the toast goes
    // only on the step from none to a match phase.
    if (!GameFocusService::isActive() && phase != GameFocusPhase::none)
        AppTopToast::dismiss();
    state().phase.set(phase);
}

// Computes the phase after the wait, not before, so a handle opened in between is counted.
Task<> applyPhaseAfterFrame()
{
    co_await Frames::next();
    applyPhase();
}

} // namespace

GameFocusHandle::GameFocusHandle(GameFocusPhase phase)
    : m_id(++state().lastId)
{
    state().handles[m_id] = phase;
    applyPhase();
}

GameFocusHandle::GameFocusHandle(GameFocusHandle&& other) noexcept
    : m_id(std::exchange(other.m_id, 0))
{
}

GameFocusHandle& GameFocusHandle::operator=(GameFocusHandle&& other) noexcept
{
    if (this != &other) {
        // Gives up the claim held so far, which would otherwise stay in the map with no handle to
        // end it.
        release();
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

GameFocusHandle::~GameFocusHandle()
{
    release();
}

void GameFocusHandle::upgrade()
{
    // Without this check the assignment below would create a claim for a released handle.
    if (!state().handles.contains(m_id))
        return;
    state().handles[m_id] = GameFocusPhase::playing;
    applyPhase();
}

void GameFocusHandle::release()
{
    // Erasing nothing returns 0, so a destructor that follows a release does no more.
    if (state().handles.erase(m_id))
        applyPhaseAfterFrame();
}

GameFocusHandle GameFocusService::acquire(GameFocusPhase phase)
{
    return GameFocusHandle(phase);
}

const Observable<GameFocusPhase>& GameFocusService::phase()
{
    return state().phase;
}

bool GameFocusService::isActive()
{
    return phase().value() != GameFocusPhase::none;
}

bool GameFocusService::isPlaying()
{
    return phase().value() == GameFocusPhase::playing;
}
