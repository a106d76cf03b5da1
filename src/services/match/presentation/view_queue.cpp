/*
 * Holds incoming views and presents them in order from a single drain() loop. enqueue() starts the
 * loop when none is running, and takeNext() decides before each step whether the waiting views are
 * played singly or dropped in favour of the newest. When the table stops, the queue is emptied and
 * the running presentation interrupted.
 */
#include "services/match/presentation/view_queue.h"

#include "core/logging/app_logger.h"

ViewQueue::ViewQueue(const MatchTable& table, ViewPresenter& presenter, const MatchChannel& channel)
    : m_table(table)
    , m_presenter(presenter)
    , m_channel(channel)
    , m_onTableStopped(table.stopped().subscribe([this] {
        m_views.clear();
        interrupt();
    }))
{
}

void ViewQueue::enqueue(PlayerView view)
{
    // Notified even for a view that a stopped table then ignores.
    m_accepted.notify();
    if (m_table.isStopped())
        return;

    // Breaks off the running animation and clears m_draining, so that the loop is started anew
    // below. Views already waiting stay queued for takeNext() to judge.
    if (m_draining && m_presenter.modeFor(view) == HokmCatchUpMode::jumpToLive)
        interrupt();
    m_views.push_back(std::move(view));
    if (!m_draining)
        drain();
}

void ViewQueue::startAfresh()
{
    m_views.clear();
    m_missedViews = true;
}

Task<> ViewQueue::drain()
{
    // Set before the first wait, so a view that arrives meanwhile is queued and does not start a
    // second loop.
    m_draining = true;
    while (!m_views.empty()) {
        const auto [view, mode] = takeNext();
        try {
            co_await m_presenter.present(view, mode);
        } catch (const std::exception& error) {
            // A failed view is logged and the loop goes on with the next.
            AppLogger::error("present failed", m_channel.logContext(), error.what());
        }
    }
    m_draining = false;
}

// A view that waits alone is always animated, however much it changes.
std::pair<PlayerView, HokmCatchUpMode> ViewQueue::takeNext()
{
    // Needs a non-empty queue. The newest view decides for all: with three waiting and any mode
    // but normal play, the first two are dropped.
    auto mode = m_views.size() > 1 ? m_presenter.modeFor(m_views.back()) : HokmCatchUpMode::playNormally;
    if (std::exchange(m_missedViews, false))
        mode = HokmCatchUpMode::jumpToLive;
    if (mode != HokmCatchUpMode::playNormally)
        m_views.erase(m_views.begin(), m_views.end() - 1);

    auto view = std::move(m_views.front());
    m_views.pop_front();
    return {std::move(view), mode};
}

void ViewQueue::interrupt()
{
    endOwnedWork();
    // The ended loop does not reach its own reset of the flag, and without this one enqueue()
    // would not start another.
    m_draining = false;
    m_presenter.interrupt();
}
