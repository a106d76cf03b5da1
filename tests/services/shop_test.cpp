/*
 * Tests what the shop makes of server replies: the catalogue, purchases, personal offers and the
 * decks and tables a player owns. Replies are scripted with answerRpc or applied directly, and the
 * services are then asked for their state. Ownership and offers depend on the test clock, so
 * advancing it changes the answers without another reply.
 */
#include "core/data/preferences.h"
#include "server/online_test.h"
#include "services/profile/user_profile_service.h"
#include "services/shop/selected_card_deck_service.h"
#include "services/shop/shop_catalog_service.h"
#include "services/shop/shop_entitlements_service.h"
#include "services/shop/shop_personal_offer_service.h"
#include "services/tables/period_game_table_style.h"
#include "services/vip/vip_subscription_service.h"

using Shop = SignedInTest;

TEST_F(Shop, CatalogueSkipsWhatItCannotShow)
{
    // Five of the seven entries fall out: an unknown deck, an unknown kind, an unknown currency, a
    // price given as text and a bare number. None of them makes the sync fail.
    server.answerRpc("shop_catalog", jsonOf(R"({"items": [
        {"id": "coins-2", "kind": "coins", "price": 5, "currency": "as", "amount": 3000, "tier": 2},
        {"id": "game-table-10", "kind": "game_table", "price": 900, "currency": "coins", "days": 30},
        {"id": "card-deck-unknown", "kind": "card_deck", "price": 1, "currency": "coins"},
        {"id": "boat", "kind": "boat", "price": 1, "currency": "coins"},
        {"id": "vip-7", "kind": "vip", "price": 1, "currency": "cups"},
        {"id": "vip-9", "kind": "vip", "price": "1", "currency": "as"}, 7]})"));
    ASSERT_TRUE(await(ShopCatalogService::syncFromServer()));

    const auto& items = ShopCatalogService::items().value();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].pictureAsset(), "assets/images/shop/coins_2.png");
    EXPECT_EQ(items[1].pictureAsset(), "assets/images/tables/table_10.png");
    EXPECT_EQ(items[1].category(), ShopCategory::gameTables);
}

TEST_F(Shop, PurchaseAppliesOnlyWhatItsReplyCarries)
{
    // Gives the client a state that the refused purchase could wrongly clear: its reply has
    // neither balances nor entitlements, so coins and VIP must stay as they are.
    VipSubscriptionService::applyFromServer({{Clock::now(), Clock::now().addDays(3)}});
    const auto coins = UserCoinService::balance().value();
    server.answerRpc("shop_purchase", jsonOf(R"({"ok": false, "error": "not_enough_coins"})"));
    EXPECT_EQ(await(ShopCatalogService::purchase("avatar-1")), PurchaseOutcome::notEnoughCoins);
    EXPECT_EQ(UserCoinService::balance().value(), coins);
    EXPECT_TRUE(VipSubscriptionService::isActive());

    const QString avatar = "assets/images/shop/avatars/avatar_1.png";
    // The avatar cannot be worn before the entitlements in the purchase reply make it owned.
    EXPECT_FALSE(UserProfileService::setAvatarAsset(avatar));
    server.answerRpc(
        "shop_purchase",
        jsonOf(R"({"ok": true, "balances": {"coins": 1}, "entitlements": {"owned_avatars": ["avatar-1"]}})"));
    // The first attempt gets no answer, so this purchase reaches the server twice.
    server.failNext("shop_purchase", Fate::lost);
    EXPECT_EQ(await(ShopCatalogService::purchase("avatar-1")), PurchaseOutcome::bought);
    EXPECT_EQ(UserCoinService::balance().value(), 1);
    EXPECT_TRUE(UserProfileService::setAvatarAsset(avatar));

    const auto calls = server.calls("shop_purchase");
    // Call 0 is the refused purchase, call 1 the lost attempt and call 2 its repeat. A new
    // purchase needs a new key, while a repeat keeps its key so that the server can recognise it.
    EXPECT_NE(calls.at(0)["idempotency_key"], calls.at(1)["idempotency_key"]);
    EXPECT_EQ(calls.at(1)["idempotency_key"], calls.at(2)["idempotency_key"]);
}

TEST_F(Shop, OffersArePresentedOnceAndSpacedOut)
{
    using namespace ShopPersonalOfferService;
    server.answerRpc("shop_personal_offers", jsonOf(R"({"offers": [
        {"id": "old", "kind": "vip", "price": 1, "currency": "as", "expires_at": "2026-03-21T11:00:00Z"},
        {"id": "a", "kind": "vip", "price": 1, "currency": "as", "expires_at": "2026-03-22T00:00:00Z"},
        {"id": "b", "kind": "vip", "price": 1, "currency": "as", "expires_at": "2026-03-22T00:00:00Z"}]})"));
    await(onMatchFinished(true));
    // A refused refresh leaves the earlier offers in place. Two of the three count, as "old" has
    // already expired.
    server.failNext("shop_personal_offers", Fate::refused);
    await(syncFromServer());
    EXPECT_EQ(activeOffers().value().size(), 2);

    EXPECT_EQ(takeOfferToPresent().value().item.id, "a");
    // Offer b is ready but held back, because a was presented just now. Ten minutes later it may
    // follow.
    EXPECT_FALSE(takeOfferToPresent());
    testClock().advance(10min);
    EXPECT_EQ(takeOfferToPresent().value().item.id, "b");
}

TEST(Entitlements, DecksAndTablesAreOwnedUntilTheyExpire)
{
    using namespace SelectedCardDeckService;
    // The stored choice is a deck whose subscription has run out, so the selection falls back to
    // the standard deck.
    Preferences::write("selected_card_deck_id", "card-deck-crimson");
    ShopEntitlementsService::applyFromJson(jsonOf(R"({
        "deck_subscriptions": {"card-deck-lapis": "2026-03-21T13:00:00Z", "card-deck-crimson": "2026-03-01T00:00:00Z"},
        "table_subscriptions": {"game-table-3": "2026-03-21T13:00:00Z", "game-table-4": "soon"},
        "speed_pack": {"pack_id": "speed-xp2-15h", "multiplier": 2, "expires_at": "2026-03-21T13:00:00Z"}})"));

    EXPECT_EQ(selectedDeckId().value(), "card-deck-standard");
    setSelectedDeckId("card-deck-lapis");
    // The midnight deck is not owned, so this call changes nothing and lapis stays selected.
    setSelectedDeckId("card-deck-midnight");
    EXPECT_EQ(selectedDeckId().value(), "card-deck-lapis");
    // The standard deck closes the list.
    QStringList listed;
    std::ranges::transform(selectableDecks(), std::back_inserter(listed), &CardDeckOption::id);
    EXPECT_EQ(listed, QStringList({"card-deck-lapis", "card-deck-standard"}));
    EXPECT_TRUE(PeriodGameTablesData::byCatalogId("table3")->isOwned());
    // "soon" is no readable time, and an expiry that cannot be read counts as not owned.
    EXPECT_FALSE(PeriodGameTablesData::byCatalogId("table4")->isOwned());
    EXPECT_EQ(SpeedPackService::active().value().multiplier, 2);

    // Reaches the expiry of everything still running. The standard deck and the green table
    // remain, as they need no subscription.
    testClock().advance(1h);
    EXPECT_EQ(selectableDecks().size(), 1);
    EXPECT_FALSE(PeriodGameTablesData::byCatalogId("table3")->isOwned());
    EXPECT_TRUE(PeriodGameTablesData::byCatalogId("green")->isOwned());
    EXPECT_FALSE(SpeedPackService::active());
}
