/*
 * Turns a refusal into one sentence for the player. What is alike for both kinds of table is
 * answered first; the rest goes to one function per kind, which singles out the refusals that have
 * words of their own and otherwise falls back to a general failure for the action.
 */
#include "features/private_tables/hub/entry_failure.h"

#include "core/text/localized_text.h"
#include "features/private_tables/exclusive/exclusive_texts.h"
#include "features/private_tables/friendly/friendly_texts.h"
#include "services/game/entry_texts.h"
#include "widgets/text/common_texts.h"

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

QString exclusiveFailure(TableEntryAction action, TableEntryRefusal refusal)
{
    // A join refused for lack of VIP gets the general line here, unlike in friendlyFailure().
    if (action == TableEntryAction::join)
        return refusal == TableEntryRefusal::notFound ? ExclusiveTexts::noTablesFound() : joinFailed();
    return refusal == TableEntryRefusal::vipRequired ? CommonTexts::exclusiveVipRequired() : createFailed();
}

QString friendlyFailure(TableEntryAction action, TableEntryRefusal refusal)
{
    // Tested before the action, so that creating and joining both name the missing VIP.
    if (refusal == TableEntryRefusal::vipRequired)
        return CommonTexts::friendlyVipRequired();
    if (action == TableEntryAction::create)
        return createFailed();
    return refusal == TableEntryRefusal::notFound ? FriendlyTexts::noTableWithCode() : joinFailed();
}

} // namespace

QString entryFailureText(CasualTableKind kind, TableEntryAction action, TableEntryRefusal refusal)
{
    // Has to come before the split: neither function singles this refusal out, and both would
    // report a general failure.
    if (refusal == TableEntryRefusal::gameplayLocked)
        return activeGameText();
    return kind == CasualTableKind::exclusive ? exclusiveFailure(action, refusal) : friendlyFailure(action, refusal);
}
