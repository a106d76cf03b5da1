/*
 * Runs the creation form: it binds to a host, lets the user pick a table style and hands the
 * finished draft to that host. Picking and creating both check the subscription at the moment of
 * the call. While a draft is being sent, m_creating keeps a second one from starting.
 */
#include "features/private_tables/exclusive/exclusive_create_panel_view_model.h"

#include "core/text/formats.h"
#include "features/private_tables/exclusive/exclusive_texts.h"
#include "features/private_tables/styles/period_table_select_view_model.h"
#include "services/navigation/navigator.h"
#include "services/vip/vip_subscription_service.h"

void ExclusiveCreatePanelViewModel::open(ExclusiveHostViewModel* host)
{
    // The first host stays: a null or a second one is ignored, so the subscription is followed
    // only once per host.
    if (!host || m_host)
        return;
    m_host = host;
    follow(VipSubscriptionService::subscription());
    Q_EMIT opened();
}

QString ExclusiveCreatePanelViewModel::prizeText() const
{
    // Twice the entry whatever the player count: an entry of 1,000 shows a prize of 2,000.
    return formatWithThousandsSeparator(2 * m_entryCoins.value);
}

QString ExclusiveCreatePanelViewModel::coinRangeText() const
{
    return ExclusiveTexts::coinRange(formatWithThousandsSeparator(lowestEntry),
                                     formatWithThousandsSeparator(highestEntry));
}

QString ExclusiveCreatePanelViewModel::levelRangeText() const
{
    // The level bounds are written in Western digits in every language, unlike the coins above.
    return ExclusiveTexts::levelRange(QString::number(lowestLevel), QString::number(highestLevel));
}

void ExclusiveCreatePanelViewModel::pickTable()
{
    if (VipSubscriptionService::isActive())
        openTablePicker();
}

void ExclusiveCreatePanelViewModel::create()
{
    // The period may have run out since the form was last drawn.
    if (!m_creating && m_host && VipSubscriptionService::isActive())
        send(draft());
}

// A snapshot by value, so edits made while it is being sent do not reach it.
ExclusiveTableDraft ExclusiveCreatePanelViewModel::draft() const
{
    return {
        .tableStyle = m_style,
        .maxPlayers = m_playerCount,
        .entryCoins = m_entryCoins.value,
        .minLevel = static_cast<int>(m_minLevel.value),
        .handCount = m_handCount,
        .isPrivate = m_isPrivate,
        .allowsHitting = m_allowsHitting,
    };
}

Task<> ExclusiveCreatePanelViewModel::openTablePicker()
{
    // An empty answer means that nothing was picked, and the present style stays.
    if (const auto style = co_await Navigator::show<PeriodTableSelectViewModel>(m_style))
        update(m_style, *style);
}

Task<> ExclusiveCreatePanelViewModel::send(ExclusiveTableDraft draft)
{
    // Set before the await, because create() can be called again while the host is still at work.
    update(m_creating, true);
    co_await m_host->create(draft);
    update(m_creating, false);
}
