#include "features/private_tables/hub/entry_failure.h"

#include "features/private_tables/exclusive/exclusive_texts.h"
#include "features/private_tables/friendly/friendly_texts.h"
#include "services/backend/server_result.h"
#include "services/game/entry_texts.h"
#include "services/game/gameplay_lock_service.h"
#include "services/tables/rooms_repository.h"

namespace {

QString exclusiveFailure(TableEntryAction action, const ServerError& error)
{
    if (action == TableEntryAction::join)
        return error.mentions("not found") ? ExclusiveTexts::noTablesFound() : ExclusiveTexts::joinFailed();
    return error.mentions("vip") ? ExclusiveTexts::vipRequired() : ExclusiveTexts::createFailed();
}

QString friendlyFailure(TableEntryAction action, const ServerError& error)
{
    if (isPeriodVipRequiredError(error.text))
        return FriendlyTexts::vipRequired();
    if (action == TableEntryAction::create)
        return FriendlyTexts::createFailed();
    return error.mentions("not found") ? FriendlyTexts::noTableWithCode() : FriendlyTexts::joinFailed();
}

} // namespace

QString entryFailureText(CasualTableKind kind, TableEntryAction action, const ServerError& error)
{
    if (GameplayLockService::isGameplayLockedError(error))
        return activeGameText();
    return kind == CasualTableKind::exclusive ? exclusiveFailure(action, error) : friendlyFailure(action, error);
}
