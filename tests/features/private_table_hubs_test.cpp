/*
 * Covers private tables from the number fields and error texts up to whole visits to the exclusive
 * and friendly hubs. The plain tests call FormNumber and entryFailureText directly. The others
 * share a signed-in rig, steer it by clicks and routes, and judge the result by the route on top
 * and by the calls the server received. State changed on the server, such as VIP, reaches the
 * client through a sync, which the helper awaits before the screen is looked at. Where a race is
 * tested, the server's latency is raised to hold an answer back.
 */
#include "core/text/formats.h"
#include "features/private_tables/forms/form_number.h"
#include "features/private_tables/hub/entry_failure.h"
#include "rig/view_rig.h"
#include "server/test_player.h"
#include "services/account/player_state_repository.h"
#include "services/backend/server_result.h"
#include "services/game/active_match_session_service.h"
#include "services/game/gameplay_lock_service.h"
#include "services/locale/locale_service.h"
#include "services/navigation/navigator.h"
#include "services/toast/app_top_toast.h"
#include "support/test_environment.h"

#include <gtest/gtest.h>

namespace {

// Signs in with English texts and enough coins and level for the tables used here. VIP is left
// out, so that tests can look at the covered pages first.
class PrivateTableHubs : public testing::Test {
protected:
    PrivateTableHubs()
    {
        LocaleService::setLocale(Language::en);
        rig.startSignedIn({{"coins", 80'000}, {"level", 10}});
    }

    void becomeVip()
    {
        // This changes the server alone. The client learns of it from the sync that follows, and
        // the page needs to settle before it shows the change.
        rig.server().control("vip", {{"days", 30}});
        await(PlayerStateRepository::syncAndApply());
        rig.settle();
    }

    void openExclusiveHub()
    {
        rig.click("exclusive_game");
        rig.item("exclusiveTable");
        rig.settle();
    }

    // For texts that depend on an answer from the server and so may come some time after the
    // click.
    bool comesToShow(const QString& text, Milliseconds limit = 10s)
    {
        return rig.waitUntil([&] { return rig.showsText(text); }, limit);
    }

    std::size_t callsOf(const QString& name) { return rig.server().calls(name).size(); }
    // Looks at the top of the stack alone, so a dialog above a page makes this false for the page.
    bool isShowing(const QString& route) { return ScreenStack::instance().top()->routeName() == route; }

    void typeInto(const QString& field, const QString& text)
    {
        rig.click(field);
        // Selects what the field already holds, so that the typed text replaces it instead of
        // being added to it.
        rig.press(Qt::Key_A, Qt::ControlModifier);
        rig.type(text);
    }

    ViewRig rig;
};

// The table seats three, so three humans make it a full one.
QJsonObject listing(const QString& number, int humans = 1)
{
    return {{"table_number", number}, {"entry_coins", 1000}, {"max_players", 3}, {"humans_found", humans}};
}

} // namespace

TEST(ExclusiveCreateForm, TypedNumbersLandOnTheStepWithinTheBoundsWhenCommitted)
{
    struct Case {
        FormNumber number;
        QString typed;
        qint64 whileTyped;
        qint64 committed;
    };
    const FormNumber coins{.minimum = 1000, .maximum = 1'500'000, .step = 1000};
    const FormNumber level{.minimum = 1, .maximum = 500};
    // Typing keeps the number as it is, and committing corrects it. With a step of 1000, 2500 goes
    // up to 3000 and 1499 down to 1000, while 400, 0 and an empty field are raised to the minimum.
    for (const auto& [number, typed, whileTyped, committed] : {
             Case{coins, "2500", 2500, 3000},
             Case{coins, "1499", 1499, 1000},
             Case{coins, "400", 400, 1000},
             Case{coins, "0", 0, 1000},
             Case{coins, "5", 5, 1000},
             Case{coins, "", 0, 1000},
             Case{level, "0", 0, 1},
             Case{level, "37", 37, 37},
         }) {
        // Edits a copy, as the cases are const and share the two forms above.
        auto edited = number;
        edited.edit(typed);
        EXPECT_EQ(edited.value, whileTyped) << typed.toStdString();
        edited.commit();
        EXPECT_EQ(edited.value, committed) << typed.toStdString();
        EXPECT_EQ(edited.text, QString::number(committed));
    }

    auto stepped = coins;
    stepped.decrement();
    EXPECT_EQ(stepped.value, 1000);
    // One step below the maximum: the first increment reaches 1,500,000 and the second must stay
    // there.
    stepped.set(1'499'000);
    stepped.increment();
    stepped.increment();
    EXPECT_EQ(stepped.value, 1'500'000);
}

TEST(PrivateTableEntry, AFailureIsWordedByWhatTheServerSaid)
{
    LocaleService::setLocale(Language::en);
    constexpr auto exclusive = CasualTableKind::exclusive;
    constexpr auto friendly = CasualTableKind::friendly;
    constexpr auto join = TableEntryAction::join;
    constexpr auto create = TableEntryAction::create;
    struct Case {
        CasualTableKind kind;
        TableEntryAction action;
        QString error;
        QString words;
    };
    // The same error gets other words by table and action: a table not found matters when joining,
    // while on creating it falls back to the general text. For an exclusive table the phrase is
    // recognised in any case of letters. For a friendly one NOT_VIP is a known code but "not vip"
    // is not, so that one gets the general text too. Status and code are the same in each case,
    // which leaves the wording to the error text.
    for (const auto& [kind, action, error, words] : {
             Case{exclusive, join, "Table NOT FOUND", "No tables found"},
             Case{exclusive, join, "table full", "Could not join the table. Try again."},
             Case{exclusive, join, "locked_other_device",
                  "You already have an active game. You cannot start another game."},
             Case{exclusive, create, "vip required", "A VIP subscription is required to create a private table."},
             Case{exclusive, create, "table not found", "Could not create the table. Try again."},
             Case{exclusive, create, "", "Could not create the table. Try again."},
             Case{friendly, join, "table not found", "No table found with this code."},
             Case{friendly, join, "NOT_VIP", "A VIP subscription is required to play Friendly Game."},
             Case{friendly, create, "NOT_VIP", "A VIP subscription is required to play Friendly Game."},
             Case{friendly, create, "table not found", "Could not create the table. Try again."},
             Case{friendly, create, "gameplay_locked",
                  "You already have an active game. You cannot start another game."},
             Case{friendly, join, "not vip", "Could not join the table. Try again."},
         })
        EXPECT_EQ(entryFailureText(kind, action,
                                   CasualTableEntry::refusalOf(kind, action, ServerError::refused(400, 3, error))),
                  words)
            << error.toStdString();
}

TEST_F(PrivateTableHubs, TheListIsPolledOnlyWhileTheHubIsOnTop)
{
    openExclusiveHub();
    const auto first = callsOf("exclusive_table_list");
    rig.wait(3s);
    EXPECT_EQ(callsOf("exclusive_table_list"), first + 1);

    // Another page on top stops the polling: ten seconds would otherwise have brought about three
    // more calls.
    Navigator::push(Routes::exclusiveCreateTable);
    rig.wait(10s);
    EXPECT_EQ(callsOf("exclusive_table_list"), first + 1);
    ScreenStack::instance().back();
    rig.settle();
    // Coming back asks at once rather than waiting for the next tick, and the timer then goes on
    // from there.
    EXPECT_EQ(callsOf("exclusive_table_list"), first + 2);
    rig.wait(3s);
    EXPECT_EQ(callsOf("exclusive_table_list"), first + 3);

    // Another count, or the other tab and back, starts a panel of its own, whose timer replaces the old one.
    rig.click("players-1");
    rig.click("tab-1");
    rig.click("tab-0");
    const auto switched = callsOf("exclusive_table_list");
    // The second choice of players is four, and it is kept through the change of tabs.
    EXPECT_EQ(rig.server().calls("exclusive_table_list").back()["max_players"], 4);
    rig.wait(3s);
    // A timer left over from an earlier panel would add a call of its own within these three
    // seconds.
    EXPECT_EQ(callsOf("exclusive_table_list"), switched + 1);
}

TEST_F(PrivateTableHubs, TheSearchFiltersTheRowsThatCanBeRead)
{
    // Three of the six entries cannot be read: 7 and "x" are no objects, and one table_number is a
    // number instead of a string. They are dropped without losing the rest.
    rig.server().answerRpc(
        "exclusive_table_list",
        {{"tables",
          QJsonArray{listing("4123"), 7, "x", listing("4213"), QJsonObject{{"table_number", 5}}, listing("9120", 3)}}});
    openExclusiveHub();
    EXPECT_EQ(rig.findAll("exclusiveTable").size(), 3);
    EXPECT_EQ(rig.findAll("tableFull").size(), 1);

    // The spaces are trimmed and 12 may stand anywhere in the number: 4123 and 9120 match, 4213
    // does not.
    typeInto("tableSearch", " 12 ");
    EXPECT_EQ(rig.findAll("exclusiveTable").size(), 2);
    EXPECT_TRUE(rig.showsText("Table 4123") && rig.showsText("Table 9120"));
    // Lets a poll bring in a new list, which must come through the same filter.
    rig.wait(3s);
    EXPECT_EQ(rig.findAll("exclusiveTable").size(), 2);
    typeInto("tableSearch", "77");
    EXPECT_TRUE(rig.showsText("No tables found"));
    // Nothing but spaces counts as no search, so all three rows return.
    typeInto("tableSearch", "   ");
    EXPECT_EQ(rig.findAll("exclusiveTable").size(), 3);

    // A poll that ends in refusal clears the rows instead of leaving the last good list standing.
    rig.server().failNext("exclusive_table_list", Fate::refused, 4);
    rig.wait(3s);
    EXPECT_TRUE(rig.showsText("No tables found"));
    EXPECT_FALSE(rig.find("exclusiveTable"));
}

TEST_F(PrivateTableHubs, APrivateTableIsListedOnlyForItsWholeNumber)
{
    auto hidden = listing("5120");
    hidden["is_private"] = true;
    rig.server().answerRpc("exclusive_table_list", {{"tables", QJsonArray{listing("4123"), hidden}}});
    openExclusiveHub();
    EXPECT_EQ(rig.findAll("exclusiveTable").size(), 1);

    // 5120 contains 12 as well, yet the first query finds just the public 4123. Part of the
    // private number or a longer one finds nothing; the exact number does, with spaces around it
    // trimmed.
    for (const auto& [query, rows] : {std::pair(" 12 ", 1), {"512", 0}, {"51200", 0}, {" 5120 ", 1}}) {
        typeInto("tableSearch", query);
        EXPECT_EQ(rig.findAll("exclusiveTable").size(), rows) << query;
    }
    EXPECT_TRUE(rig.showsText("Table 5120"));
}

TEST_F(PrivateTableHubs, AJoinIsRefusedWithTheServersReasonAndAFullTableIsNotJoined)
{
    rig.server().answerRpc("exclusive_table_list", {{"tables", QJsonArray{listing("4123"), listing("5555", 3)}}});
    openExclusiveHub();
    // The last row has three of three seats taken, so the tap must not even send a request.
    rig.click(*rig.findAll("exclusiveTable").last());
    EXPECT_EQ(callsOf("exclusive_table_join"), 0);

    rig.server().refuseRpc("exclusive_table_join", 404, "Table Not Found");
    rig.click(*rig.findAll("exclusiveTable").first());
    EXPECT_TRUE(comesToShow("No tables found"));
    // Clears the first message, so that each toast belongs to its own tap.
    AppTopToast::dismiss();
    rig.server().refuseRpc("exclusive_table_join", 400, "level_too_low");
    rig.click(*rig.findAll("exclusiveTable").first());
    EXPECT_TRUE(comesToShow("Could not join the table. Try again."));
    // Two taps on the open table and none from the full one.
    EXPECT_EQ(callsOf("exclusive_table_join"), 2);
}

TEST_F(PrivateTableHubs, NoTableIsEnteredWhileAnotherDeviceHoldsTheGame)
{
    openExclusiveHub();
    // Set after the hub has opened, so what the client learned about the lock earlier is not
    // enough: the tap must find out afresh.
    rig.server().answerRpc("gameplay_lock_status", {{"locked", true}});
    rig.click(*rig.findAll("exclusiveTable").first());
    EXPECT_TRUE(comesToShow("You already have an active game"));
    EXPECT_EQ(callsOf("exclusive_table_join"), 0);
}

TEST_F(PrivateTableHubs, TwoQuickTapsJoinOneTableAndTheLobbyOpens)
{
    openExclusiveHub();
    // Keeps the first join unanswered while the second tap lands on another table, which is when a
    // second seat could be taken.
    rig.server().setLatency(300ms);
    const auto cards = rig.findAll("exclusiveTable");
    rig.clickAt(centreOf(*cards.first()));
    rig.clickAt(centreOf(*cards.last()));
    EXPECT_TRUE(rig.waitUntil([&] { return isShowing(Routes::exclusivePlay.name); }));
    EXPECT_EQ(callsOf("exclusive_table_join"), 1);
}

// A table that was opened for a page which has closed meanwhile would keep the player seated, perhaps with a stake,
// with nothing on the screen to leave it by.
TEST_F(PrivateTableHubs, ATableOpenedAfterItsPageClosedIsLeftAtOnce)
{
    becomeVip();
    openExclusiveHub();
    // Leaves a second between request and answer, time enough to close the page.
    rig.server().setLatency(1s);
    rig.click(*rig.findAll("exclusiveTable").first());
    // Goes back only after the server has the request. Leaving sooner might mean that no table is
    // joined at all and there is nothing to leave.
    ASSERT_TRUE(rig.waitUntil([&] { return callsOf("exclusive_table_join") == 1; }));
    ScreenStack::instance().back();
    rig.wait(10s);
    EXPECT_EQ(callsOf("exclusive_table_join"), 1);
    // The late answer is met with one close, and the lobby does not open over whatever page is on
    // top now.
    EXPECT_EQ(callsOf("exclusive_table_close"), 1);
    EXPECT_FALSE(isShowing(Routes::exclusivePlay.name));
    rig.server().setLatency(10ms);

    // The same race for a friendly table, where the seat comes from creating a room instead of
    // joining one.
    Navigator::push(Routes::periodCreateTable, 3);
    rig.settle();
    rig.server().setLatency(1s);
    rig.click("createTable");
    ASSERT_TRUE(rig.waitUntil([&] { return callsOf("period_room_create") == 1; }));
    ScreenStack::instance().back();
    rig.wait(10s);
    EXPECT_EQ(callsOf("period_room_create"), 1);
    EXPECT_EQ(callsOf("period_room_close"), 1);
    EXPECT_FALSE(isShowing(Routes::periodPlay.name));
    // Asks the server afresh, so the empty id means that it no longer holds the player in a match,
    // not merely that the client forgot it.
    await(GameplayLockService::refresh());
    EXPECT_EQ(GameplayLockService::activeMatchId(), "");
}

TEST_F(PrivateTableHubs, TheFormSendsTheTermsAsCommittedAndOnlyWithVip)
{
    rig.click("exclusive_game");
    rig.click("tab-1");
    rig.click("createTable");
    // Without VIP the form is covered, so the click on createTable above has sent nothing.
    EXPECT_TRUE(rig.find("vipOverlay"));
    EXPECT_EQ(callsOf("exclusive_table_create"), 0);

    becomeVip();
    EXPECT_FALSE(rig.find("vipOverlay"));
    typeInto("entryCoins-field", "2500");
    // 5,000 is twice the 2500 as typed; the committed 3000 would give 6,000. The rounding shows up
    // later, in the terms that are sent.
    EXPECT_TRUE(rig.showsText("5,000"));
    typeInto("minLevel-field", "501");
    // Typed over the 501, which lies above the maximum of 500. The 0 in turn is raised to 1 when
    // committed.
    typeInto("minLevel-field", "0");
    rig.click("privateTable");
    rig.click("allowHitting");
    // Both clicks go to the button's position, one right after the other, and must create a single
    // table.
    rig.clickAt(centreOf(rig.item("createTable")));
    rig.clickAt(centreOf(rig.item("createTable")));
    EXPECT_TRUE(rig.waitUntil([&] { return isShowing(Routes::exclusivePlay.name); }));
    ASSERT_EQ(callsOf("exclusive_table_create"), 1);
    // Private was switched on and hitting off by the clicks above. Players, hands and table_id
    // were not touched and go out with the form's defaults.
    const auto sent = rig.server().calls("exclusive_table_create").front();
    EXPECT_EQ(sent["entry_coins"], 3000);
    EXPECT_EQ(sent["min_level"], 1);
    EXPECT_EQ(sent["max_players"], 3);
    EXPECT_EQ(sent["hand_count"], 5);
    EXPECT_EQ(sent["is_private"], true);
    EXPECT_EQ(sent["allows_hitting"], false);
    EXPECT_EQ(sent["table_id"], "free");
}

TEST_F(PrivateTableHubs, TheSteppersStopAtTheBounds)
{
    becomeVip();
    Navigator::push(Routes::exclusiveCreateTable);
    rig.settle();
    // The entry cannot go below 1000, so minus leaves it there.
    rig.click("entryCoins-minus");
    EXPECT_EQ(rig.item("entryCoins-field").property("text").toString(), "1000");
    // One step of 1000 reaches the maximum, and the second plus must not pass it.
    typeInto("entryCoins-field", "1499000");
    rig.click("entryCoins-plus");
    rig.click("entryCoins-plus");
    EXPECT_EQ(rig.item("entryCoins-field").property("text").toString(), "1500000");
    typeInto("entryCoins-field", "9999999");
    // The field keeps the six digits that stay under 1,500,000; a seventh 9 would exceed it. The
    // number has not been rounded to a step yet.
    EXPECT_EQ(rig.item("entryCoins-field").property("text").toString(), "999999");

    // Choosing the number of players sets the entry back to 1000. Merely committing 999999 would
    // have rounded it to 1000000.
    rig.click("players-0");
    EXPECT_EQ(rig.item("entryCoins-field").property("text").toString(), "1000");
}

TEST_F(PrivateTableHubs, TheLevelBoundsKeepWesternDigitsWhereTheCoinBoundsTakeTheLanguages)
{
    LocaleService::setLocale(Language::fa);
    becomeVip();
    Navigator::push(Routes::exclusiveCreateTable);
    rig.settle();
    EXPECT_TRUE(rig.showsText("حداقل 1 تا حداکثر 500 سطح"));
    // The expected text is built with the app's own formatter, so the coins follow the language,
    // while the level line above has its digits written out.
    EXPECT_TRUE(rig.showsText(QString("حداقل %1 تا حداکثر %2 سکه")
                                  .arg(formatWithThousandsSeparator(1000), formatWithThousandsSeparator(1'500'000))));
    EXPECT_FALSE(rig.showsText("حداقل 1,000 تا حداکثر 1,500,000 سکه"));
}

TEST_F(PrivateTableHubs, AFriendlyTableIsJoinedByItsCode)
{
    becomeVip();
    rig.click("period_game");
    rig.click("joinRoom");
    // A code of nothing but spaces is not worth a request, so the count stays at zero.
    typeInto("roomCode", "   ");
    rig.click("joinRoom");
    EXPECT_EQ(callsOf("period_room_join"), 0);

    rig.server().refuseRpc("period_room_join", 404, "Table Not Found");
    typeInto("roomCode", " 12-34 ");
    rig.click("joinRoom");
    EXPECT_TRUE(comesToShow("No table found with this code."));
    // Spaces and the dash are taken out before sending, so a code may be typed in groups.
    EXPECT_EQ(rig.server().calls("period_room_join").back()["code"], "1234");
    // The button must be usable again after a refusal, or the player could not try another code.
    EXPECT_TRUE(rig.item("joinRoom").isEnabled());

    // Drops the prepared refusal, so that the server itself handles the next join.
    rig.server().restoreRpc("period_room_join");
    // A friendly room needs a host with VIP, so a second player gets a day of it and creates the
    // room whose code is typed below.
    TestPlayer bita(rig.server(), "Bita");
    bita.control("vip", {{"days", 1}});
    const auto code = bita.rpc("period_room_create", {{"max_players", 3}})["room_code"].toString();
    typeInto("roomCode", code);
    rig.click("joinRoom");
    EXPECT_TRUE(rig.waitUntil([&] { return isShowing(Routes::periodPlay.name); }));
}

TEST_F(PrivateTableHubs, TheFriendlyHubIsCoveredWithoutVip)
{
    rig.click("period_game");
    EXPECT_TRUE(rig.find("vipOverlay"));
    rig.click("getVip");
    EXPECT_EQ(ScreenStack::instance().top()->routeName(), Routes::vipDialog.name);
    // Closes the VIP dialog again, so that the hub is on top when its cover is checked.
    ScreenStack::instance().back();
    rig.settle();

    becomeVip();
    EXPECT_FALSE(rig.find("vipOverlay"));
    // Zero days end the subscription while the hub is open. After the sync the cover must return
    // without the page being opened anew.
    rig.server().control("vip", {{"days", 0}});
    await(PlayerStateRepository::syncAndApply());
    rig.settle();
    EXPECT_TRUE(rig.find("vipOverlay"));
}

TEST_F(PrivateTableHubs, ATableIsDeletedOnlyAfterTheCountdown)
{
    LocaleService::setLocale(Language::fa);
    auto answer = Navigator::push(Routes::tableDeleteConfirmDialog);
    rig.settle();
    EXPECT_TRUE(rig.showsText("بله (5)")) << "the seconds in Western digits in every language";
    // A tap in the corner, outside the dialog, must not answer or close it.
    rig.clickAt({5, 5});
    // Pressed with the countdown at 5 and again after 3 seconds, yes does nothing. Two more
    // seconds complete the five, and the next press counts.
    rig.click("yes");
    rig.wait(3s);
    rig.click("yes");
    EXPECT_FALSE(answer.isDone());
    rig.wait(2s);
    rig.click("yes");
    ASSERT_TRUE(answer.isDone());
    EXPECT_EQ(answer.result(), true);

    auto refusal = Navigator::push(Routes::tableDeleteConfirmDialog);
    rig.settle();
    // Declining needs no countdown and answers false at once.
    rig.click("no");
    ASSERT_TRUE(refusal.isDone());
    EXPECT_EQ(refusal.result(), false);
}

TEST_F(PrivateTableHubs, TheHostDeletesTheTableFromItsLobbyAndIsBackAtTheHub)
{
    becomeVip();
    rig.click("period_game");
    rig.click("createFor-4");
    rig.click("createTable");
    ASSERT_TRUE(rig.waitUntil([&] { return isShowing(Routes::periodPlay.name); }));
    rig.settle();

    rig.click("deleteTable");
    rig.item("tableDeleteDialog");
    // Declining keeps the host in the lobby, and the server is not asked to close anything.
    rig.click("no");
    rig.settle();
    EXPECT_TRUE(isShowing(Routes::periodPlay.name));
    EXPECT_EQ(callsOf("period_room_close"), 0);

    // The top bar's button, once the greeting above it has gone, asks the host the same question.
    ASSERT_TRUE(rig.waitUntil([&] { return !rig.showsText("Game room created!"); }, 10s));
    rig.click("leaveTable");
    rig.item("tableDeleteDialog");
    // Sits out the five seconds during which yes is not accepted.
    rig.wait(5s);
    rig.click("yes");
    ASSERT_TRUE(rig.waitUntil([&] { return isShowing(Routes::periodGame.name); }));
    EXPECT_EQ(callsOf("period_room_close"), 1);
    // No stored session may remain, or the deleted table would still count as a match in progress.
    EXPECT_FALSE(ActiveMatchSessionService::readSnapshot());
    await(GameplayLockService::refresh());
    EXPECT_EQ(GameplayLockService::activeMatchId(), "");
}

TEST_F(PrivateTableHubs, TheCreationPageIsForFourPlayersUnlessAskedForThree)
{
    becomeVip();
    Navigator::push(Routes::periodCreateTable, 3);
    rig.settle();
    // A table for three does not offer the choice of seven hands, which the page for four does.
    EXPECT_TRUE(rig.showsText("Create 3-player table") && !rig.showsText("7 hands"));
    ScreenStack::instance().back();
    rig.settle();

    Navigator::push(Routes::periodCreateTable);
    rig.settle();
    EXPECT_TRUE(rig.showsText("Create 4-player table") && rig.showsText("7 hands"));
    // Changes the language while the page is open, so its texts have to be replaced in place.
    LocaleService::setLocale(Language::fa);
    rig.settle();
    EXPECT_TRUE(rig.showsText("7 دست")) << "the count in Western digits in every language";
    LocaleService::setLocale(Language::en);
    rig.settle();
    rig.click("createTable");
    EXPECT_TRUE(rig.waitUntil([&] { return isShowing(Routes::periodPlay.name); }));
    const auto sent = rig.server().calls("period_room_create").back();
    EXPECT_EQ(sent["max_players"], 4);
    // Seven hands are on offer, but five are sent as long as nobody chooses otherwise.
    EXPECT_EQ(sent["hand_count"], 5);
}

TEST_F(PrivateTableHubs, TheCreationFormIsAsTallAsItsChoicesInAWindowOfAnySize)
{
    becomeVip();
    Navigator::push(Routes::periodCreateTable);
    // Maps an item to scene coordinates, because the two items compared below may have different
    // parents.
    const auto sceneRect = [](const QQuickItem& item) {
        return item.mapRectToScene({0, 0, item.width(), item.height()});
    };
    // From a large window down to one 540 high: the button must come below the choices, less than
    // 60 away, and still end inside the window.
    for (const QSize size : {QSize(1920, 1080), QSize(1280, 720), QSize(960, 540)}) {
        rig.resize(size);
        rig.settle();
        const auto choices = sceneRect(rig.item("hands7"));
        const auto button = sceneRect(rig.item("createTable"));
        EXPECT_GT(button.top(), choices.bottom()) << size.width();
        EXPECT_LT(button.top() - choices.bottom(), 60)
            << "no empty panel between the choices and the button at " << size.width();
        EXPECT_LE(button.bottom(), size.height()) << size.width();
    }
}
