#include "devserver/accounts/tries.h"

namespace devserver {

bool TryCounts::allows(const QString& key) const
{
    const auto found = m_next.find(key);
    const auto now = Clock::elapsed();
    return found == m_next.end() || found->second - now <= (m_budget.burst - 1) * m_budget.period;
}

void TryCounts::count(const QString& key)
{
    const auto now = Clock::elapsed();
    auto& next = m_next[key];
    next = std::max(next, now) + m_budget.period;
    // Swept now and then, so that a crowd of keys that tried once is not kept for ever, nor walked on every try.
    if (m_next.size() > 2 * m_keptAtLastSweep + 64)
        forgetTheRested();
}

void TryCounts::forgetTheRested()
{
    const auto now = Clock::elapsed();
    std::erase_if(m_next, [&](const auto& entry) { return entry.second <= now; });
    m_keptAtLastSweep = m_next.size();
}

} // namespace devserver
