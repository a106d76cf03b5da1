/*
 * Runs a page of table styles from two pieces of state, a list of styles with ownership flags and
 * one selected style, and rebuilds the tiles when either is replaced. Tapping an unlocked tile
 * selects it, while tapping a locked one only raises a notice that hides itself after a time.
 * Confirming finishes the screen with the selection. Ownership is read on opening and again after
 * a visit to the shop.
 */
#include "features/private_tables/styles/period_table_select_view_model.h"

#include "services/navigation/navigator.h"
#include "services/shop/shop_category.h"

namespace {

constexpr auto noticeTime = 3s;

} // namespace

PeriodTableSelectViewModel::PeriodTableSelectViewModel(PeriodGameTableStyle initialStyle)
    : ScreenViewModel({.view = "PrivateTables/PeriodTableSelectScreen"})
    , m_selected(initialStyle)
    , m_tables(PeriodGameTablesData::all())
{
    publish();
    loadOwnership();
}

void PeriodTableSelectViewModel::choose(int index)
{
    if (index < 0 || index >= std::ssize(m_tables))
        return;
    const auto& style = m_tables[index];
    if (style.unlocked) {
        hideNotice();
        m_selected = style;
        publish();
        return;
    }
    m_noticeVisible = true;
    m_noticeTimer.start(noticeTime, [this] { hideNotice(); });
    Q_EMIT changed();
}

void PeriodTableSelectViewModel::hideNotice()
{
    m_noticeTimer.stop();
    // The exchange lets callers hide without checking first: changed goes out only if the notice
    // was showing.
    if (std::exchange(m_noticeVisible, false))
        Q_EMIT changed();
}

void PeriodTableSelectViewModel::openShop()
{
    hideNotice();
    shopForTables();
}

void PeriodTableSelectViewModel::confirm()
{
    hideNotice();
    finish(m_selected);
}

void PeriodTableSelectViewModel::onClosed()
{
    hideNotice();
}

void PeriodTableSelectViewModel::loadOwnership()
{
    m_tables = PeriodGameTableAccess::tablesWithOwnership();
    // The selection keeps its place even when it is not owned, so that it can be confirmed.
    if (const auto found = std::ranges::find(m_tables, m_selected); found != m_tables.end())
        m_selected = *found;
    publish();
}

Task<> PeriodTableSelectViewModel::shopForTables()
{
    co_await Navigator::push(Routes::shop, ShopCategory::gameTables);
    // The page may have been closed while the shop was open, and then nothing is reloaded.
    if (!isClosed())
        loadOwnership();
}

void PeriodTableSelectViewModel::publish()
{
    std::vector<PeriodTableTileRow> rows;
    for (int index = 0; index < std::ssize(m_tables); ++index) {
        const auto& style = m_tables[index];
        rows.push_back({index, style.tableAsset(), style.unlocked, style == m_selected});
    }
    m_tiles.replace(std::move(rows));
    Q_EMIT changed();
}
