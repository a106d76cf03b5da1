/*
 * Loads both lists the same way: take a ticket, raise the loading flag, wait for the repository,
 * then replace the rows and lower the flag.
 */
#include "features/unions/browse/union_lists_view_model.h"

#include "services/unions/union_repository.h"

void UnionListsViewModel::selectCategory(int category)
{
    update(m_category, static_cast<TopUnionsCategory>(category));
    loadTop();
}

void UnionListsViewModel::search(const QString& query)
{
    update(m_query, query);
    loadSearch();
}

Task<> UnionListsViewModel::loadTop()
{
    const auto ticket = m_topLoads.next();
    update(m_topLoading, true);
    const auto unions = co_await UnionRepository::top(m_category);
    // A newer load has started and will lower the flag itself, so this one must touch neither flag
    // nor rows.
    if (ticket.isStale())
        co_return;
    m_top.replaceFrom(unions);
    update(m_topLoading, false);
}

Task<> UnionListsViewModel::loadSearch()
{
    const auto ticket = m_searches.next();
    update(m_searching, true);
    const auto unions = co_await UnionRepository::search(m_query);
    if (ticket.isStale())
        co_return;
    m_results.replaceFrom(unions);
    update(m_searching, false);
}
