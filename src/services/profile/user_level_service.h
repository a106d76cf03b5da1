// The player's level and experience.
#pragma once

#include "core/async/observable.h"
#include "core/data/json.h"

struct Progression {
    static constexpr int maxLevel = 500;

    int level = 1;
    qint64 xpInLevel = 0;
    qint64 xpToNext = 0;
    qint64 totalXp = 0;
    bool isMaxLevel = false;

    // Nothing for what is not an object. Values out of range are brought into it.
    static std::optional<Progression> fromJson(const Json& json);

    bool operator==(const Progression&) const = default;
};

namespace UserLevelService {

const Observable<Progression>& progression();
int level();

// Takes the `progression` of a synchronisation or of any grant; a missing one changes nothing.
void applyFromServer(const Json& progression);
void resetForSignOut();

} // namespace UserLevelService
