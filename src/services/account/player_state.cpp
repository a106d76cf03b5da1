/*
 * Reads a synchronisation reply into a PlayerState. Sections and members that are left out fall
 * back to defaults, so a sparse reply still gives a complete value.
 */
#include "services/account/player_state.h"

#include "core/text/outside_text.h"
#include "services/profile/edit_quotas.h"

namespace {

// The server's own count of what remains wins: with 2 remaining, used is not looked at. Without
// it, the count is worked out from the edits made, and with neither the result is
// freeEditsAfter(0).
int quota(const Json& remaining, const Json& used)
{
    return remaining.isAbsent() ? freeEditsAfter(used.valueOr(0)) : remaining.valueOr(0);
}

} // namespace

PlayerState PlayerState::fromJson(const Json& reply)
{
    // A missing section becomes an empty object, so the lookups below need no check of their own.
    const Json profile = reply["profile"].valueOr(QJsonObject());
    const Json restrictions = reply["restrictions"].valueOr(QJsonObject());
    const auto array = [&](const char* key) { return Json(reply[key].valueOr(QJsonArray())); };
    // The name is trimmed last, so one of spaces alone ends up empty and counts as left out. A
    // public id of 0 likewise stands for none. A JsonError from any member leaves before there is
    // a PlayerState, so no caller sees a half-filled one.
    return {
        .balances = WalletBalances::fromJson(reply),
        .vip = VipSubscriptionSnapshot::fromJson(reply["vip"].valueOr(QJsonObject())),
        .displayName = OutsideText::shown(profile["display_name"].text(), OutsideText::longestName).trimmed(),
        .avatarId = profile["avatar_id"].text(),
        .publicId = profile["public_id"].valueOr<qint64>(0),
        .uniqueId = profile["unique_id"].text(),
        .phone = profile["phone"].text(),
        .username = profile["username"].text(),
        .installId = profile["install_id"].text(),
        .installMac = profile["install_mac"].text(),
        .freeNameEdits = quota(profile["free_edits_remaining"], profile["display_name_edit_count"]),
        .freeUniqueIdChanges = quota(profile["unique_id_free_changes_remaining"], profile["unique_id_change_count"]),
        .accountBlocked = restrictions["account_blocked"].valueOr(false),
        .tutorialPending = reply["tutorial_pending"].valueOr(false),
        .progression = reply["progression"].embeddedObject(),
        .entitlements = reply["entitlements"].embeddedObject(),
        .settings = reply["settings"].embeddedObject(),
        .stats = reply["stats"].embeddedObject(),
        .gifts = reply["gifts"].embeddedObject(),
        .hallOfFame = reply["hall_of_fame"].embeddedObject(),
        .inbox = array("inbox"),
        .rankingRewards = array("ranking_rewards"),
        .matchResults = array("match_results"),
    };
}
