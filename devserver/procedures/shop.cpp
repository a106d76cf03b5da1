// The shop's catalogue, and what a player owns of it.
#include "devserver/procedures/family.h"
#include "devserver/procedures/shop_items.h"

namespace devserver {
namespace {

QJsonObject entitlementsOf(const Account& account)
{
    return merged({{"owned_avatars", QJsonArray()}}, account.stateOf("entitlements"));
}

QJsonObject catalog(const Call& call)
{
    return {{"items", shopItems()}, {"entitlements", entitlementsOf(call.account)}};
}

QJsonObject personalOffers(const Call&)
{
    return {{"offers", QJsonArray()}};
}

QJsonObject setEntitlements(const Call& call)
{
    auto entitlements = call.payload.required<QJsonObject>();
    entitlements.remove("user_id");
    call.account.state["entitlements"] = entitlements;
    return ok();
}

const Registration shop({
    .procedures = {{"shop_catalog", catalog}, {"shop_personal_offers", personalOffers}},
    .accountSwitches = {{"entitlements", setEntitlements}},
    .playerSync = [](Server&, Account& account) { return QJsonObject{{"entitlements", entitlementsOf(account)}}; },
});

} // namespace
} // namespace devserver
