/*
 * Loads the tables of one player count, repeats that on a timer and filters the result locally.
 * Work begins once both the hub and the count are set, in whichever order they come. m_listings
 * keeps the last answer, and showFiltered() derives the visible rows from it after each load and
 * each search.
 */
#include "features/private_tables/exclusive/exclusive_join_panel_view_model.h"

#include "core/logging/app_logger.h"
#include "features/private_tables/exclusive/exclusive_texts.h"

void ExclusiveJoinPanelViewModel::open(ExclusiveGameViewModel* hub)
{
    if (!hub || m_hub)
        return;
    m_hub = hub;
    // The timer rests while the hub is covered. On return a load runs at once, as the first tick
    // would only come three seconds later.
    watch(hub->covered(), [this](bool covered) {
        if (covered) {
            m_poll.stop();
        } else if (m_started) {
            startPolling();
            load(false);
        }
    });
    Q_EMIT opened();
    startWhenReady();
}

void ExclusiveJoinPanelViewModel::setPlayerCount(int count)
{
    if (count == m_playerCount)
        return;
    update(m_playerCount, count);
    if (m_started)
        load(true);
    // Matters only when this count was the last thing missing; once started it returns at once.
    startWhenReady();
}

QString ExclusiveJoinPanelViewModel::emptyText() const
{
    return ExclusiveTexts::noTablesFound();
}

void ExclusiveJoinPanelViewModel::search(const QString& query)
{
    m_query = query;
    showFiltered();
}

void ExclusiveJoinPanelViewModel::join(int index)
{
    // The index counts the filtered rows. The listing is passed on by value, so a reload during
    // the join does not disturb it.
    const auto* row = m_tables.find(index);
    if (row && !row->full() && !m_joining)
        joinListing(row->listing);
}

void ExclusiveJoinPanelViewModel::startWhenReady()
{
    // Zero means that QML has not set the count yet.
    if (m_started || !m_hub || m_playerCount == 0)
        return;
    m_started = true;
    load(true);
    // Under a covered hub the timer is left to the watcher in open().
    if (!m_hub->covered().value())
        startPolling();
}

void ExclusiveJoinPanelViewModel::startPolling()
{
    // An active timer is left alone, so its current period is not restarted.
    if (!m_poll.isActive())
        m_poll.startRepeating(pollPeriod, [this] { load(false); });
}

Task<> ExclusiveJoinPanelViewModel::load(bool spinner)
{
    // A tick while a load runs is dropped rather than queued.
    if (m_loadInFlight)
        co_return;
    m_loadInFlight = true;
    // The spinner is only for an empty list; rows already shown stay in view during a reload.
    if (spinner && m_listings.empty())
        update(m_loading, true);
    std::vector<ExclusiveTableListing> listings;
    try {
        listings = co_await RoomsRepository::exclusiveList(m_playerCount);
    } catch (const std::exception& error) {
        // Shown as an empty list, like any failed load; the next tick tries again.
        AppLogger::warn("exclusive table list failed", {.component = "ExclusiveJoinPanel"}, error.what());
    }
    // Reached after a failure too. If the flag stayed set, each later load would return at once.
    m_loadInFlight = false;
    m_listings = std::move(listings);
    showFiltered();
    update(m_loading, false);
}

Task<> ExclusiveJoinPanelViewModel::joinListing(ExclusiveTableListing listing)
{
    update(m_joining, true);
    co_await m_hub->join(listing.tableNumber);
    update(m_joining, false);
}

void ExclusiveJoinPanelViewModel::showFiltered()
{
    std::vector<ExclusiveTableRow> rows;
    for (const auto& listing : m_listings) {
        if (listing.matchesQuery(m_query))
            rows.push_back({listing});
    }
    // empty() is computed from the row count, so nothing announces it by itself. It is read before
    // and after the replacement, and changed() is emitted only when the list turns empty or stops
    // being so.
    const bool wasEmpty = empty();
    m_tables.replace(std::move(rows));
    if (empty() != wasEmpty)
        Q_EMIT changed();
}
