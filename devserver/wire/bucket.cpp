#include "devserver/wire/bucket.h"

namespace devserver {

bool Buckets::hasRoom(const QString& key) const
{
    const auto found = m_buckets.find(key);
    return found == m_buckets.end() || found->second.hasRoom();
}

void Buckets::spend(const QString& key)
{
    m_buckets.try_emplace(key, m_budget).first->second.spend();
    // Swept now and then, so that a crowd of keys that tried once is not kept for ever, nor walked on every try.
    if (m_buckets.size() > 2 * m_keptAtLastSweep + 64)
        forgetTheFull();
}

void Buckets::forgetTheFull()
{
    std::erase_if(m_buckets, [](const auto& entry) { return entry.second.isFull(); });
    m_keptAtLastSweep = m_buckets.size();
}

} // namespace devserver
