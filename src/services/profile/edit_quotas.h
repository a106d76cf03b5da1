// How many more times the player can change their name and their unique id for free.
#pragma once

#include "core/async/observable.h"

inline constexpr int freeEditAllowance = 2;

// What is left of the allowance after that many changes.
int freeEditsAfter(int changes);

namespace DisplayNameEditService {

const Observable<int>& freeEditsRemaining();
void applyFromServer(int freeEdits);
void resetForSignOut();

} // namespace DisplayNameEditService

namespace UniqueIdEditService {

const Observable<int>& freeChangesRemaining();
void applyFromServer(int freeChanges);
void resetForSignOut();

} // namespace UniqueIdEditService
