/*
 * Holds the free name and unique id changes that remain, each starting at the full allowance until
 * the server's figure replaces it. Incoming counts pass through withinAllowance(), so observers
 * see 0 to 2.
 */
#include "services/profile/edit_quotas.h"

#include "core/process_wide.h"

namespace {

struct State {
    Observable<int> nameEdits{freeEditAllowance};
    Observable<int> uniqueIdChanges{freeEditAllowance};
};

int withinAllowance(int count)
{
    return std::clamp(count, 0, freeEditAllowance);
}

} // namespace

int freeEditsAfter(int changes)
{
    // One change leaves 2 - 1 = 1. Five are clamped to 2 and leave 0, and a negative count leaves
    // 2.
    return freeEditAllowance - withinAllowance(changes);
}

namespace DisplayNameEditService {

const Observable<int>& freeEditsRemaining()
{
    return processWide<State>().nameEdits;
}

void applyFromServer(int freeEdits)
{
    processWide<State>().nameEdits.set(withinAllowance(freeEdits));
}

void resetForSignOut()
{
    applyFromServer(freeEditAllowance);
}

} // namespace DisplayNameEditService

namespace UniqueIdEditService {

const Observable<int>& freeChangesRemaining()
{
    return processWide<State>().uniqueIdChanges;
}

void applyFromServer(int freeChanges)
{
    processWide<State>().uniqueIdChanges.set(withinAllowance(freeChanges));
}

void resetForSignOut()
{
    applyFromServer(freeEditAllowance);
}

} // namespace UniqueIdEditService
