/*
 * Buys, plays and renews sessions against a server inside the test process, and compares balances
 * before and after to see what was charged. HTTP requests are handed straight to the server's
 * core, while the other calls go through a player's procedures. Waiting is done by moving the test
 * clock, which decides when idempotency keys expire, and restarts show which facts are stored.
 */
#include "devserver/procedures/shop_items.h"
#include "devserver/server.h"
#include "table_fixture.h"

namespace {

// Coins and As move by what the server saw and decided, never by what a client says happened.
class Economy : public TableFixture {
protected:
    // The line holds a method and a path with one space between them, such as "PUT /v2/account";
    // both words must be there, as they are read by index.
    HttpResponse request(const QByteArray& line, const QByteArray& authorization, const QByteArray& body = {})
    {
        const auto words = line.split(' ');
        return server.core().handle(
            {.method = words[0], .url = QUrl(words[1]), .headers = {{"Authorization", authorization}}, .body = body});
    }

    // Authorized by the client key, since the session token may have run out by then. The body is
    // returned whatever the status, so a caller finds either new tokens or a "message" in it.
    Json refresh(const QString& token)
    {
        const auto response =
            request("POST /v2/account/session/refresh", key, encodeJson(QJsonObject{{"token", token}}));
        return Json::parse(response.body).value();
    }

    // An empty text means that the change was accepted, as with refusalOf.
    QString updateAccount(TestPlayer& player, const QJsonObject& fields)
    {
        const auto response = request("PUT /v2/account", "Bearer " + player.token(), encodeJson(fields));
        return response.status == 200 ? QString() : Json::parse(response.body).value()["message"].text();
    }

    Json offers(TestPlayer& player, const QJsonObject& event)
    {
        return Json(player.rpc("shop_personal_offers", event))["offers"];
    }

    // A failed ASSERT leaves only this helper and not the test that called it, so callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE.
    void playAMatch(TestPlayer& player)
    {
        player.messages.clear();
        player.playsByItself = true;
        queue(player);
        ASSERT_TRUE(reachesEnd(player));
        testClock().advance(10s);
    }

    // Basic credentials with the client key as the user name and an empty password, hence the
    // colon at the end. The server belongs to the base class and so exists before this initializer
    // runs.
    QByteArray key = "Basic " + (server.core().options().clientKey.toUtf8() + ':').toBase64();
};

TEST_F(Economy, APersonalOfferFollowsTheMatchesThatTheServerSettled)
{
    // The event keeps saying that the match was lost, even after a win. The offer below must
    // follow the settlement instead.
    const QJsonObject matchFinished{{"event", "match_finished"}, {"won", false}};
    for (int declared = 0; declared < 9; ++declared)
        EXPECT_EQ(offers(ali, matchFinished).items().size(), 0u) << "a match declared is no match played";
    ali.control("account", {{"coins", 500'000}});
    EXPECT_EQ(offers(ali, {{"event", "insufficient_coins"}}).items().size(), 0u)
        << "the balance that the server holds is not short";

    for (int match = 0; match < 3; ++match)
        ASSERT_NO_FATAL_FAILURE(playAMatch(ali));
    const auto offered = offers(ali, matchFinished);
    ASSERT_EQ(offered.items().size(), 1u);
    const auto offer = offered.items().front();
    EXPECT_EQ(offer["grant_id"].text(), settlementOf(ali)["won"].valueOr(false) ? "vip-7" : "coins-11000")
        << "by the latest match as the server settled it";
    // The offer's own id is what the shop sells here, not the id of the item it grants. Buying it
    // uses up the three matches, so the same event brings nothing right after.
    EXPECT_EQ(ali.rpc("shop_purchase", {{"item_id", offer["id"].text()}, {"idempotency_key", "offer"}})["ok"], true);
    EXPECT_EQ(offers(ali, matchFinished).items().size(), 0u) << "the next offer waits for three more matches";
}

// An offer of one currency for the other, bought with what the shop sells at its best rate, brings no more than it
// cost: otherwise every offer would mint coins.
TEST(ShopOffers, NoneBeatsBuyingTheOtherCurrencyAndChangingBack)
{
    using namespace devserver;
    // Picks the items of one kind from the fixed list of the shop, at their full price.
    const auto packs = [](const char* kind) {
        std::vector<Json> found;
        for (const auto& item : Json(shopItems()).items()) {
            if (item["kind"].text() == kind)
                found.push_back(item);
        }
        return found;
    };
    // Coins for each As at the cheapest As pack, and coins given for each As by the most generous coin pack.
    double coinsPerBoughtAs = 1e9, coinsPerSpentAs = 0;
    // Starts from a price no pack reaches and keeps the lowest. A pack of 10 As for 1,000 coins,
    // for example, would make it 100 coins for each As.
    for (const auto& pack : packs("as"))
        coinsPerBoughtAs = std::min(coinsPerBoughtAs, pack["price"].valueOr(0.0) / pack["amount"].valueOr(1.0));
    // The opposite rate, so the highest is kept: 1,000 coins for 20 As, for example, would count
    // as 50.
    for (const auto& pack : packs("coins"))
        coinsPerSpentAs = std::max(coinsPerSpentAs, pack["amount"].valueOr(0.0) / pack["price"].valueOr(1.0));
    // From a token discount to a very deep one: the deeper the cut, the sooner a price would fall
    // below the rate of exchange.
    for (const int percent : {1, 50, 60, 90}) {
        // The price is in As here. If an As can be had for 100 coins, an offer of 1,000 coins must
        // cost at least 10 As at every percentage.
        for (const auto& pack : packs("coins")) {
            const Json offer(discounted(pack.required<QJsonObject>(), "offer", percent));
            EXPECT_GE(offer["price"].valueOr(0.0) * coinsPerBoughtAs, pack["amount"].valueOr(0.0))
                << pack["id"].text().toStdString();
        }
        // Here the price is in coins. If an As can be turned into 50 coins, an offer of 10 As must
        // cost at least 500.
        for (const auto& pack : packs("as")) {
            const Json offer(discounted(pack.required<QJsonObject>(), "offer", percent));
            EXPECT_GE(offer["price"].valueOr(0.0), pack["amount"].valueOr(0.0) * coinsPerSpentAs)
                << pack["id"].text().toStdString();
        }
    }
    const Json vip(discounted(*findItem(shopItems(), "vip-7"), "offer", 60));
    EXPECT_EQ(vip["price"].valueOr(0), 2400) << "what cannot be changed back keeps its discount";
}

TEST_F(Economy, AnIdempotencyKeyIsKeptForADayWhateverCallsComeBetween)
{
    ali.control("account", {{"coins", 1'000'000}});
    // Returns the balance after the call and not the price, and does not look at whether the
    // purchase went through. The checks compare these balances.
    const auto buy = [&](const QString& key) {
        ali.rpc("shop_purchase", {{"item_id", "vip-1"}, {"idempotency_key", key}});
        return ali.coins();
    };
    const auto once = buy("first");
    for (int other = 0; other < 40; ++other)
        buy(QString("other-%1").arg(other));
    // Taken after 40 purchases under other keys, so a second charge for "first" would show as a
    // lower balance.
    const auto afterOthers = ali.coins();
    testClock().advance(23h);
    EXPECT_EQ(buy("first"), afterOthers) << "charged once for one key";
    // Without this the test would also pass if the first purchase had cost nothing.
    EXPECT_LT(once, 1'000'000);

    EXPECT_EQ(ali.refusalOf("shop_purchase", {{"item_id", "vip-1"}, {"idempotency_key", QString(129, 'k')}}),
              "idempotency_key too long");
    // A window that is full refuses another key rather than forget one.
    for (int other = 41;
         ali.refusalOf("shop_purchase", {{"item_id", "avatar-1"}, {"idempotency_key", QString("more-%1").arg(other)}})
             .isEmpty();
         ++other)
        ASSERT_LT(other, 1000);
    EXPECT_EQ(ali.refusalOf("shop_purchase", {{"item_id", "vip-1"}, {"idempotency_key", "one-more"}}),
              "too many calls: try again later");
    // A full window still answers a key that it knows, and again without a charge.
    const auto full = ali.coins();
    EXPECT_EQ(buy("first"), full);
    // The first 41 keys are now 25 hours old and make room, though those that filled the window
    // are only two hours old.
    testClock().advance(2h);
    EXPECT_EQ(ali.refusalOf("shop_purchase", {{"item_id", "vip-1"}, {"idempotency_key", "next-day"}}), "")
        << "the keys of the day before are let go";
}

TEST_F(Economy, ARefreshTokenThatARefreshReplacedRefreshesNoMore)
{
    // Tokens carry their expiry in whole seconds, so refreshes within one second are the case that could sign the same
    // claims twice.
    for (const auto [device, gap] : {std::pair("device-refresh-01", 2s), {"device-refresh-02", 0s}}) {
        SCOPED_TRACE(device);
        const auto session =
            Json::parse(
                request("POST /v2/account/authenticate/device", key, encodeJson(QJsonObject{{"id", device}})).body)
                .value();
        std::vector<QString> replaced;
        // Both kinds share one set, so a token that came back in the other role would be caught
        // too.
        QSet<QString> issued{session["token"].text(), session["refresh_token"].text()};
        auto latest = session["refresh_token"].text();
        for (int round = 0; round < 5; ++round) {
            testClock().advance(gap);
            const auto renewed = refresh(latest);
            ASSERT_FALSE(renewed["refresh_token"].text().isEmpty());
            for (const auto* kind : {"token", "refresh_token"}) {
                EXPECT_FALSE(issued.contains(renewed[kind].text())) << kind << " is new on every refresh";
                issued.insert(renewed[kind].text());
            }
            // The exchange stores the token just used and makes the new one the latest. After five
            // rounds there are five replaced tokens, and the one still valid is not among them.
            replaced.push_back(std::exchange(latest, renewed["refresh_token"].text()));
        }
        for (const auto& token : replaced)
            EXPECT_EQ(refresh(token)["message"].text(), "Refresh token invalid or expired.");
        server.restart();
        // Trying the replaced tokens above must not have ended the session either, or this refresh
        // would fail.
        EXPECT_FALSE(refresh(latest)["refresh_token"].text().isEmpty()) << "the latest refreshes, after a restart too";
    }
}

TEST_F(Economy, ATrialIsSoldOnceToAnAccount)
{
    using namespace devserver;
    ali.control("account", {{"coins", 100'000}});
    // Asks for the catalogue as Ali is shown it, which can differ from the fixed list in
    // shopItems().
    const auto listed = [&](const QString& id) {
        return findItem(ali.rpc("shop_catalog")["items"].toArray(), id).has_value();
    };
    QStringList trials;
    for (const auto item : shopItems()) {
        if (isTrial(item.toObject().value("id").toString()))
            trials << item.toObject().value("id").toString();
    }
    // With no trials in the list the loop below would check nothing and pass.
    ASSERT_FALSE(trials.isEmpty());
    for (const auto& id : trials) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_EQ(ali.rpc("shop_purchase", {{"item_id", id}, {"idempotency_key", id + "-first"}})["ok"], true);
        const auto coins = ali.coins();
        // The keys are new each time, so the refusal comes from the trial the account has had and
        // not from a repeated answer to an old key.
        for (const auto& key : {"-again", "-once-more"}) {
            const auto again = ali.rpc("shop_purchase", {{"item_id", id}, {"idempotency_key", id + key}});
            EXPECT_EQ(again["ok"], false);
            EXPECT_EQ(again["error"], "already_tried");
        }
        EXPECT_EQ(ali.coins(), coins);
        EXPECT_FALSE(listed(id)) << "the catalogue leaves out a trial that the account has had";
        EXPECT_TRUE(listed(findItem(shopItems(), id)->value("grant_id").toString()))
            << "the whole subscription is sold";
    }
    // Whether a trial was had must outlive the process, both for buying and for the catalogue.
    server.restart();
    EXPECT_EQ(ali.rpc("shop_purchase", {{"item_id", trials[0]}, {"idempotency_key", "after-restart"}})["error"],
              "already_tried");
    EXPECT_FALSE(listed(trials[0]));
    bita.control("account", {{"coins", 100'000}});
    EXPECT_EQ(bita.rpc("shop_purchase", {{"item_id", trials[0]}, {"idempotency_key", "another-account"}})["ok"], true)
        << "each account has its own trial";
}

TEST_F(Economy, ABlockedAccountBuysNothing)
{
    ali.control("account", {{"coins", 100'000}, {"blocked", true}});
    const auto bought = ali.rpc("shop_purchase", {{"item_id", "vip-7"}, {"idempotency_key", "blocked"}});
    EXPECT_EQ(bought["ok"], false);
    EXPECT_EQ(bought["error"], "account_blocked");
    EXPECT_EQ(ali.coins(), 100'000);
    // The fallback is true, so a missing field fails the check instead of passing for an inactive
    // subscription.
    EXPECT_EQ(Json(ali.rpc("player_sync"))["vip"]["active"].valueOr(true), false);
}

// A direction control turns the names around it, in every list that shows a display name or a union's name.
TEST_F(Economy, NamesThatOthersSeeRefuseDirectionControlsAsUserNamesDo)
{
    // Both can pay for a union, so a refusal below is about the name and not the balance.
    ali.control("account", {{"coins", 60'000}, {"as", 100}});
    bita.control("account", {{"coins", 60'000}});
    ali.rpc("union_create", {{"name", "Lions"}, {"idempotency_key", "lions"}});
    const auto lions = ali.rpc("union_state")["union_id"].toString();
    for (const char16_t control :
         {u'\u202A', u'\u202B', u'\u202D', u'\u202E', u'\u2066', u'\u2067', u'\u2068', u'\u2069'}) {
        // The control stands between letters, where trimming the ends of the name would not remove
        // it.
        const auto name = "Ali" + QString(QChar(control)) + "evil";
        SCOPED_TRACE(QString::number(control, 16).toStdString());
        // The same name is tried on four ways in, and the answers differ in form: an error field,
        // an HTTP message and the refusal of a procedure.
        EXPECT_EQ(ali.rpc("display_name_update", {{"display_name", name}})["error"], "invalid");
        EXPECT_EQ(updateAccount(ali, {{"display_name", name}}), "name_invalid");
        // The name is part of the key, so each control makes a call of its own and not a repeat of
        // the one before.
        EXPECT_EQ(bita.refusalOf("union_create", {{"name", name}, {"idempotency_key", "u" + name}}), "invalid name");
        EXPECT_EQ(ali.refusalOf("union_update", {{"union_id", lions}, {"name", name}}), "invalid name");
    }
    EXPECT_EQ(ali.rpc("union_state")["name"], "Lions");
}

} // namespace
