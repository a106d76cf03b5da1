// The player's union, and the actions that change it. Other unions are read straight from UnionRepository.
#pragma once

#include "core/async/observable.h"
#include "core/async/task.h"
#include "services/unions/union_data.h"

enum class UnionActionError {
    none,
    insufficientCoins,
    nameRequired,
    nameTooLong,
    descriptionTooLong,
    inappropriate,
    alreadyInUnion,
    membershipClosed,
    permissionDenied,
    cannotDemoteOwner,
    cannotModifySelf,
    memberNotFound,
    unknown,
};

struct UnionActionResult {
    UnionActionError error = UnionActionError::none;

    bool ok() const { return error == UnionActionError::none; }
};

namespace UnionService {

const Observable<UnionSnapshot>& snapshot();
// The union stays in the snapshot while this runs.
Task<> refreshState();

// An action that succeeds has refreshed the snapshot by the time it ends.
Task<UnionActionResult> join(QString unionId);
Task<UnionActionResult> leave();
Task<UnionActionResult> deleteUnion();
Task<UnionActionResult> create(UnionForm form);
Task<UnionActionResult> update(UnionForm form);
Task<UnionActionResult> applyMemberRole(UnionAdminAccessOption role, QString userId);

std::vector<UnionAdminAccessOption> selectableRoles(bool viewerIsOwner, UnionAdminAccessOption currentRole);
QString errorMessage(UnionActionError error);

} // namespace UnionService
