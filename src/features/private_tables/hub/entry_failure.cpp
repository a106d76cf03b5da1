#include "features/private_tables/hub/entry_failure.h"

#include "core/text/localized_text.h"
#include "features/private_tables/exclusive/exclusive_texts.h"
#include "features/private_tables/friendly/friendly_texts.h"
#include "services/backend/server_result.h"
#include "services/game/entry_texts.h"
#include "services/game/gameplay_lock_service.h"
#include "services/tables/rooms_repository.h"

namespace {

// Alike for both kinds of table.
constexpr LocalizedText joinFailed{
    .fa = "ورود به میز ممکن نشد. دوباره تلاش کنید.",
    .en = "Could not join the table. Try again.",
    .ar = "تعذّر الانضمام إلى الطاولة. حاول مرة أخرى.",
    .tr = "Masaya katılınamadı. Tekrar deneyin.",
};

constexpr LocalizedText createFailed{
    .fa = "ساخت میز ممکن نشد. دوباره تلاش کنید.",
    .en = "Could not create the table. Try again.",
    .ar = "تعذّر إنشاء الطاولة. حاول مرة أخرى.",
    .tr = "Masa kurulamadı. Tekrar deneyin.",
};

QString exclusiveFailure(TableEntryAction action, const ServerError& error)
{
    if (action == TableEntryAction::join)
        return error.mentions("not found") ? ExclusiveTexts::noTablesFound() : joinFailed();
    return error.mentions("vip") ? ExclusiveTexts::vipRequired() : createFailed();
}

QString friendlyFailure(TableEntryAction action, const ServerError& error)
{
    if (isPeriodVipRequiredError(error.text))
        return FriendlyTexts::vipRequired();
    if (action == TableEntryAction::create)
        return createFailed();
    return error.mentions("not found") ? FriendlyTexts::noTableWithCode() : joinFailed();
}

} // namespace

QString entryFailureText(CasualTableKind kind, TableEntryAction action, const ServerError& error)
{
    if (GameplayLockService::isGameplayLockedError(error))
        return activeGameText();
    return kind == CasualTableKind::exclusive ? exclusiveFailure(action, error) : friendlyFailure(action, error);
}
