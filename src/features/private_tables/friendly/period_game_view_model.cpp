/*
 * Connects the two friendly-table pages to the create and join flow of their base class. The hub
 * either joins by code or pushes the creation page with a player count; that page gathers a style
 * and a hand count and passes them to create() as one draft. A busy flag is held around each
 * awaited join or create, so a second tap does nothing until the first has ended.
 */
#include "features/private_tables/friendly/period_game_view_model.h"

#include "core/text/formats.h"
#include "features/private_tables/friendly/friendly_texts.h"
#include "features/private_tables/styles/period_table_select_view_model.h"
#include "services/maintenance/maintenance_guard.h"
#include "services/navigation/navigator.h"

PeriodGameViewModel::PeriodGameViewModel()
    : CasualTableHubViewModel(CasualTableKind::friendly, {.view = "PrivateTables/PeriodGameScreen"})
{
}

QStringList PeriodGameViewModel::createTitles() const
{
    return {FriendlyTexts::createTableTitle(formatWithThousandsSeparator(3)),
            FriendlyTexts::createTableTitle(formatWithThousandsSeparator(4))};
}

void PeriodGameViewModel::joinByCode(const QString& code)
{
    // A blank code is dropped without a message, and spaces around a code are cut off before
    // joining.
    if (!m_joining && !code.trimmed().isEmpty())
        joinOnce(code.trimmed());
}

void PeriodGameViewModel::openCreateTable(int playerCount)
{
    // VIP is tested first, so without it the maintenance guard is not asked. mayEnter() repeats
    // both checks when the table is really created.
    if (isPeriodVipActive() && !MaintenanceGuard::tryBlockNewGame())
        Navigator::push(Routes::periodCreateTable, playerCount);
}

Task<> PeriodGameViewModel::joinOnce(QString code)
{
    update(m_joining, true);
    co_await join(code);
    update(m_joining, false);
}

PeriodCreateTableViewModel::PeriodCreateTableViewModel(int playerCount)
    : CasualTableHubViewModel(CasualTableKind::friendly, {.view = "PrivateTables/PeriodCreateTableScreen"})
    , m_maxPlayers(playerCount == 3 ? 3 : 4)
{
}

QString PeriodCreateTableViewModel::title() const
{
    return FriendlyTexts::createTableTitle(formatWithThousandsSeparator(m_maxPlayers));
}

void PeriodCreateTableViewModel::pickTable()
{
    openTablePicker();
}

void PeriodCreateTableViewModel::createTable()
{
    // The draft is a copy: a style or hand count changed while the request runs does not reach it.
    if (!m_creating)
        createOnce({.tableStyle = m_style, .maxPlayers = m_maxPlayers, .handCount = m_handCount});
}

Task<> PeriodCreateTableViewModel::openTablePicker()
{
    // A picker closed without a choice returns nothing, and the style stays as it was.
    if (const auto style = co_await Navigator::show<PeriodTableSelectViewModel>(m_style))
        update(m_style, *style);
}

Task<> PeriodCreateTableViewModel::createOnce(PeriodTableDraft draft)
{
    update(m_creating, true);
    co_await create(draft);
    update(m_creating, false);
}
