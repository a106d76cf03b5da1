// The ranked levels that the server offers, with the server's numbers in place of the built-in ones.
#pragma once

#include "core/async/observable.h"
#include "core/async/task.h"
#include "hokm/gameplay_level.h"

#include <QList>

namespace GameplayLevelsService {

// In the built-in order. Empty until the server has named them.
const Observable<QList<GameplayLevel>>& levels();
// The built-in level when the server does not offer it.
GameplayLevel levelFor(GameplayLevelId id);

// False, leaving the levels as they were, when the server names none. Throws JsonError for a reply of another shape.
Task<bool> syncFromServer();

} // namespace GameplayLevelsService
