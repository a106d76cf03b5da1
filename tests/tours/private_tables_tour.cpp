/*
 * Plays and shoots private tables with a test server and a second player, then shows results and
 * loose pieces without a match. In the play test the client hosts, the friend joins by code, the
 * game starts and the friend drops out; in the guest test the client joins a table that the other
 * player made. The result shots feed a hand-built game state to the overlay.
 */
#include "features/private_tables/play/casual_play_view_model.h"
#include "features/private_tables/styles/period_table_select_view_model.h"
#include "features/table/result/game_end_view_model.h"
#include "hokm/hokm_game_state.h"
#include "rig/kit_page.h"
#include "rig/table_player.h"
#include "server/test_player.h"
#include "services/match/match_opcode.h"
#include "services/navigation/navigator.h"
#include "services/tables/casual_room_connection.h"
#include "services/tables/casual_table_entry.h"
#include "tours/tour.h"
#include "widgets/host/screen_host.h"

#include <QQmlEngine>

namespace {

// The view model is read from the screen's vm property as a plain pointer and dereferenced, so
// call this only while the play screen is open.
CasualPlayViewModel& screenOf(ViewRig& rig)
{
    return *rig.item("casualPlayScreen").property("vm").value<CasualPlayViewModel*>();
}

// A failed result ends only this helper, as ASSERT_TRUE returns from the function it stands in,
// and the calling test goes on. The session decides the route: periodPlay for a friendly table,
// exclusivePlay otherwise.
void open(ViewRig& rig, TableEntryResult args)
{
    ASSERT_TRUE(args);
    Navigator::push(args->session.isFriendly() ? Routes::periodPlay : Routes::exclusivePlay, *args);
    rig.settle();
}

void joinAsFriend(TestPlayer& other, const QString& code)
{
    other.control("vip", {{"days", 1}});
    const auto joined = other.rpc("period_room_join", {{"code", code}});
    // Set before joining, so that the friend already plays by itself when the match begins.
    other.playsByItself = true;
    other.join(joined["match_id"].toString());
}

// Takes two shots of one overlay, after 1.8 seconds for the coins and after about 3.5 seconds for
// the final look. The state is filled in by hand, with no match behind it.
void shootExclusiveResult(ViewRig& rig, const QString& name, HokmMatchConfig config, bool won)
{
    const CasualTableSession table{
        .maxPlayers = config.isThreePlayer() ? 3 : 4, .entryCoins = 5000, .prizeCoins = 10'000};
    HokmGameState state{.phase = HokmPhase::gameEnd,
                        .rules = {.config = config, .targetHands = 5, .matchHumanWon = won}};
    // Either way one side stands at the targetHands of 5.
    state.rules.teamScores = won ? TeamCounts{5, 2} : TeamCounts{3, 5};
    const QStringList names{"Sara", "کوروش بزرگ", "Maximilian the Great", "نازنین"};
    for (const auto seat : config.seats()) {
        // The seat's number picks the name, so it must lie between 0 and 3. Number 2, for example,
        // gets the third name, level 11 and VIP.
        const int number = static_cast<int>(seat);
        state.rules.players << HokmPlayer{
            .seat = seat, .displayName = names[number], .level = 9 + number, .isVip = number % 2 == 0};
    }
    GameEndViewModel result(state, {.level = table.gameplayLevel(), .prizeIsFixed = true});

    QQuickItem& root = *rig.window().contentItem()->childItems().first();
    // The overlay holds a pointer to result, which is declared earlier and so outlives it. The
    // unique_ptr removes the overlay when the function ends, before the next result is shown.
    const std::unique_ptr<QQuickItem> overlay(createView(
        *qmlEngine(&root), "PrivateTables/ExclusiveGameEndOverlay",
        {{"vm", QVariant::fromValue(&result)}, {"level", QVariant::fromValue(LevelLook{table.gameplayLevel()})}},
        root));
    rig.wait(1800ms);
    rig.shoot(name + "-coins");
    rig.wait(1700ms);
    rig.shoot(name);
}

} // namespace

TEST_P(Tour, PrivateTablePlay)
{
    rig.startSignedIn({{"coins", 50'000}});
    rig.server().control("vip", {{"days", 3}});
    TablePlayer player(rig);
    TestPlayer bita(rig.server(), "Bita");

    open(rig, await(CasualTableEntry::create(PeriodTableDraft{.handCount = 5})));
    rig.wait(1s);
    rig.shoot("friendly-lobby-host");

    // The friend joins with the code as the host's screen shows it, so the item's text must be the
    // bare code.
    joinAsFriend(bita, rig.item("tableCode").property("text").toString());
    ASSERT_TRUE(rig.waitUntil([&] { return screenOf(rig).isFull(); }, 1min));
    rig.settle();
    rig.shoot("friendly-lobby-full");

    rig.click("startGame");
    rig.item("startCountdown");
    rig.wait(1s);
    rig.shoot("friendly-countdown");

    ASSERT_TRUE(player.playUntilOwnTurn());
    rig.wait(1500ms);
    rig.shoot("friendly-play");

    // The match waits for a friend who has lost the link.
    bita.disconnect();
    ASSERT_TRUE(rig.waitUntil([&] { return rig.find("holdOverlay"); }, 30s));
    rig.wait(2s);
    rig.shoot("friendly-hold");
}

TEST_P(Tour, PrivateTableGuest)
{
    rig.startSignedIn({{"coins", 50'000}});
    TestPlayer host(rig.server(), "Bita");
    host.control("vip", {{"days", 1}});
    // The host has created the table and gone: the table waits for them a while.
    const auto table = host.rpc("exclusive_table_create", {{"entry_coins", 2000}, {"max_players", 4}});
    open(rig, await(CasualTableEntry::join(CasualTableKind::exclusive, table["table_number"].toString())));
    rig.wait(6s);
    rig.item("hostOffline");
    EXPECT_FALSE(rig.find("tableCode")) << "only the host shows the number";
    rig.shoot("exclusive-lobby-guest");
}

TEST_P(Tour, ExclusiveResult)
{
    rig.startSignedIn();
    shootExclusiveResult(rig, "exclusive-result-team-won", HokmMatchConfig::fourPlayer(), true);
    shootExclusiveResult(rig, "exclusive-result-team-lost", HokmMatchConfig::fourPlayer(), false);
    shootExclusiveResult(rig, "exclusive-result-solo-won", HokmMatchConfig::threePlayer(), true);
}

TEST_P(Tour, TablePicker)
{
    rig.startSignedIn();
    Navigator::show<PeriodTableSelectViewModel>(PeriodGameTableStyle{});
    rig.settle();
    rig.shoot("table-picker");
}

TEST_P(Tour, PrivateTablePieces)
{
    rig.start();
    // The trailing item takes the spare height and keeps the pieces at the top. The last argument
    // is an extra import line for the private table types.
    showKitPage(rig, R"(
        ColumnLayout {
            anchors { fill: parent; margins: 40; topMargin: 60 }
            spacing: 24

            ExclusiveGameHeadline { Layout.fillWidth: true }
            PeriodTableSelectorButton { Layout.preferredWidth: 360; tableAsset: "assets/images/tables/table_7.png" }
            PeriodHandCountSelector { Layout.fillWidth: false; Layout.preferredWidth: 360; handCount: 5 }
            PeriodHandCountSelector { Layout.fillWidth: false; Layout.preferredWidth: 360; handCount: 3; maxPlayers: 3 }
            RowLayout {
                spacing: 16
                ExclusiveTableLobbyCenter { isHost: false; isFull: true }
                PeriodTableCodeChip { code: "48213"; copied: true }
            }
            Item { Layout.fillHeight: true }
        })",
                "import Hokm.PrivateTables");
    rig.shoot("private-table-pieces");
}
