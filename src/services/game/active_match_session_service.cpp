/*
 * Keeps one match record and a bounded list of abandoned ids in the preferences. `save` writes the
 * record and takes its id off the list, `abandon` does the reverse, and `readSnapshot` hands the
 * record out only while it is neither expired nor listed.
 */
#include "services/game/active_match_session_service.h"

#include "core/async/clock.h"
#include "core/data/preferences.h"

namespace ActiveMatchSessionService {
namespace {

constexpr int maxAbandoned = 24;

const PreferenceKey<QString> snapshotKey{"active_match_snapshot_v2"};
// Written by older versions of the client.
const PreferenceKey<QString> legacyMatchIdKey{"active_nakama_match_id"};
const PreferenceKey<QStringList> abandonedKey{"abandoned_match_ids_v1"};

// Oldest first.
QStringList abandonedIds()
{
    return Preferences::get(abandonedKey).value_or(QStringList());
}

} // namespace

void save(ActiveMatchSnapshot snapshot)
{
    if (snapshot.matchId.isEmpty())
        return;
    // Without this, `readSnapshot` would take the new record for an abandoned one and clear it.
    if (auto ids = abandonedIds(); ids.removeAll(snapshot.matchId) > 0)
        Preferences::set(abandonedKey, ids);
    snapshot.savedAtMs = Clock::now().toMSecsSinceEpoch();
    Preferences::set(snapshotKey, QString(encodeJson(snapshot.toJson())));
    Preferences::remove(legacyMatchIdKey);
}

void saveRanked(const HokmGameSession& session)
{
    const auto stored = readSnapshot();
    const bool isPrivateTable =
        stored && stored->matchId == session.nakamaMatchId && stored->mode != ActiveMatchMode::ranked;
    // A ranked session has no table terms, so saving it over a private table's record would lose
    // them. Without seats the record would be refused on reading, as it has no table number
    // either.
    if (!isPrivateTable && !session.matchedSlots.isEmpty())
        save({.matchId = session.nakamaMatchId, .levelId = session.level.id, .matchedSlots = session.matchedSlots});
}

std::optional<ActiveMatchSnapshot> readSnapshot()
{
    auto snapshot = ActiveMatchSnapshot::fromJsonString(Preferences::get(snapshotKey).value_or(QString()));
    // With no usable record, a leftover legacy id is enough to count as stale, so that `clear`
    // removes it.
    const bool isStale = snapshot ? snapshot->isExpired() || wasAbandoned(snapshot->matchId)
                                  : !Preferences::get(legacyMatchIdKey).value_or(QString()).isEmpty();
    if (!isStale)
        return snapshot;
    clear();
    return std::nullopt;
}

void clear()
{
    Preferences::remove(snapshotKey);
    Preferences::remove(legacyMatchIdKey);
}

void abandon(const QString& matchId)
{
    clear();
    if (matchId.isEmpty())
        return;
    auto ids = abandonedIds();
    // Removing the id first moves a repeated one to the newest end. With 25 ids, the last 24 are
    // kept and the oldest drops out.
    ids.removeAll(matchId);
    ids << matchId;
    Preferences::set(abandonedKey, ids.last(std::min<qsizetype>(ids.size(), maxAbandoned)));
}

void finishMatch(const QString& matchId)
{
    abandon(matchId);
}

bool wasAbandoned(const QString& matchId)
{
    return !matchId.isEmpty() && abandonedIds().contains(matchId);
}

} // namespace ActiveMatchSessionService
