/*
 * Builds the list of flags on first use and answers each lookup from it. The list does not change
 * afterwards, so the references handed out stay valid while the program runs.
 */
#include "services/unions/union_flag_catalog.h"

#include "core/chance.h"

#include <algorithm>

namespace UnionFlagCatalog {

namespace {

constexpr int flagCount = 80;

} // namespace

const std::vector<UnionFlagOption>& flags()
{
    // The ids run from union-flag-1 to union-flag-80, and the first one built is the default flag.
    static const auto all = [] {
        std::vector<UnionFlagOption> options;
        for (int number = 1; number <= flagCount; ++number) {
            options.push_back(
                {QString("union-flag-%1").arg(number), QString("assets/images/unions/union_flag_%1.png").arg(number)});
        }
        return options;
    }();
    return all;
}

const UnionFlagOption& defaultFlag()
{
    return flags().front();
}

const UnionFlagOption& randomFlag()
{
    // The upper bound is excluded, so the index runs from 0 to 79 and fits the list, which is
    // built from the same flagCount.
    return flags()[Chance::generator().bounded(flagCount)];
}

std::optional<UnionFlagOption> byId(const QString& id)
{
    const auto found = std::ranges::find(flags(), id, &UnionFlagOption::id);
    return found == flags().end() ? std::nullopt : std::optional(*found);
}

UnionFlagOption resolve(const QString& id)
{
    // Blanks around the id are dropped here but not in byId, which needs an exact match.
    return byId(id.trimmed()).value_or(defaultFlag());
}

} // namespace UnionFlagCatalog
