/*
 * Publishes the player's referral details and refreshes them from the server. A successful sync
 * writes the code and the applied flag to the preferences before it notifies observers; a failed
 * one changes nothing. The stored flag gives the state its starting value.
 */
#include "services/rewards/referral_service.h"

#include "core/data/preferences.h"
#include "core/process_wide.h"
#include "services/backend/rpc.h"

#include <QRegularExpression>

namespace ReferralService {
namespace {

const PreferenceKey<QString> codeKey{"referral_user_code"};
const PreferenceKey<bool> appliedKey{"referral_applied_code"};

struct State {
    Observable<Referral> referral{{.hasAppliedCode = Preferences::get(appliedKey).value_or(false)}};
};

Referral readReferral(const Json& reply)
{
    // Matches whatever is not a capital letter or digit. The text is put in capitals before the
    // removal, or small letters would be lost: "ab-12c" becomes "AB12C".
    static const QRegularExpression foreign("[^A-Z0-9]");
    // Reward amounts that the reply leaves out keep their last known values, whereas a missing
    // invite count or applied flag falls back to 0 or false.
    const auto& known = referral().value();
    return {
        .code = reply["code"].text().toUpper().remove(foreign),
        .hasAppliedCode = reply["has_applied"].valueOr(false),
        .successfulInvites = reply["successful_invites"].valueOr(0),
        .referrerCoins = reply["referrer_coins"].valueOr(known.referrerCoins),
        .referrerVipDays = reply["referrer_vip_days"].valueOr(known.referrerVipDays),
        .inviteeCoins = reply["invitee_coins"].valueOr(known.inviteeCoins),
    };
}

} // namespace

const Observable<Referral>& referral()
{
    return processWide<State>().referral;
}

Task<> syncFromServer()
{
    const auto reported = (co_await Rpc::call("referral_get")).read(readReferral);
    if (!reported)
        co_return;
    Preferences::set(codeKey, reported->code);
    Preferences::set(appliedKey, reported->hasAppliedCode);
    processWide<State>().referral.set(*reported);
}

void resetForSignOut()
{
    processWide<State>().referral.set({});
}

} // namespace ReferralService
