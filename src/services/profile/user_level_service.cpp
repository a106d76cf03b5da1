/*
 * Keeps the player's progression as one observable value, backed by four preferences from which
 * the first use loads it. A server update is parsed and brought into range, then written to the
 * preferences, then announced through the observable. An update that does not parse stops before
 * any of these steps, so the stored and the observed values stay together.
 */
#include "services/profile/user_level_service.h"

#include "core/data/preferences.h"
#include "core/process_wide.h"

std::optional<Progression> Progression::fromJson(const Json& json)
{
    if (!json.isObject())
        return std::nullopt;
    // Points that are missing, not a number or negative all become 0.
    const auto points = [&](const char* key) { return std::max<qint64>(json[key].ifType<qint64>().value_or(0), 0); };
    // A level of 0 becomes 1 and one of 600 becomes 500, while a missing level counts as 1.
    const int level = std::clamp(json["level"].ifType<int>().value_or(1), 1, maxLevel);
    // At level 500 `isMaxLevel` holds whatever the server says; below it, only an explicit true
    // sets it.
    return Progression{
        .level = level,
        .xpInLevel = points("xp_in_level"),
        .xpToNext = points("xp_to_next"),
        .totalXp = points("total_xp"),
        .isMaxLevel = level == maxLevel || json["is_max_level"].ifType<bool>() == true,
    };
}

namespace UserLevelService {
namespace {

const PreferenceKey<int> levelKey{"user_level"};
const PreferenceKey<qint64> xpInLevelKey{"user_xp_in_level"};
const PreferenceKey<qint64> xpToNextKey{"user_xp_to_next"};
const PreferenceKey<qint64> totalXpKey{"user_total_xp"};

// The maximum flag has no preference of its own, so it is worked out from the stored level.
Progression load()
{
    const int level = Preferences::get(levelKey).value_or(1);
    return {
        .level = level,
        .xpInLevel = Preferences::get(xpInLevelKey).value_or(0),
        .xpToNext = Preferences::get(xpToNextKey).value_or(0),
        .totalXp = Preferences::get(totalXpKey).value_or(0),
        .isMaxLevel = level >= Progression::maxLevel,
    };
}

struct State {
    Observable<Progression> progression{load()};
};

} // namespace

const Observable<Progression>& progression()
{
    return processWide<State>().progression;
}

int level()
{
    return progression().value().level;
}

void applyFromServer(const Json& progression)
{
    const auto next = Progression::fromJson(progression.embeddedObject());
    if (!next)
        return;
    Preferences::set(levelKey, next->level);
    Preferences::set(xpInLevelKey, next->xpInLevel);
    Preferences::set(xpToNextKey, next->xpToNext);
    Preferences::set(totalXpKey, next->totalXp);
    // This comes last so that an observer woken by it already finds the new values in the
    // preferences.
    processWide<State>().progression.set(*next);
}

void resetForSignOut()
{
    processWide<State>().progression.set({});
}

} // namespace UserLevelService
