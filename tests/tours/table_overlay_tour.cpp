/*
 * Shoots what lies on top of a game table: dialogs, match results, the crown and trump moments,
 * chat and gifts, and the start countdown. Dialogs and results are built directly from chosen
 * arguments, so no match is needed for them. Only the TableOverlays test plays at a ranked table,
 * moving the game on until the wanted item appears.
 */
#include "core/async/waiting.h"
#include "features/table/dialogs/hokm_exit_game_view_model.h"
#include "features/table/dialogs/hokm_server_connection_lost_view_model.h"
#include "features/table/dialogs/hokm_three_player_rules_view_model.h"
#include "features/table/result/game_end_view_model.h"
#include "features/table/social/chat_picker_view_model.h"
#include "features/table/social/hokm_gift_drawer_view_model.h"
#include "hokm/hokm_game_state.h"
#include "rig/kit_page.h"
#include "rig/table_player.h"
#include "services/navigation/navigator.h"
#include "tours/tour.h"
#include "widgets/host/screen_host.h"

#include <QQmlEngine>

namespace {

// The caller names the dialog type, and the other arguments are moved on to show. Going back at
// the end matters, as the next call would otherwise open its dialog over this one.
template <class Dialog, class... Arguments>
void shootDialog(ViewRig& rig, const QString& name, Arguments... arguments)
{
    Navigator::show<Dialog>(std::move(arguments)...);
    rig.settle();
    rig.shoot(name);
    ScreenStack::instance().back();
    rig.settle();
}

// Shows the end overlay for a state filled in by hand and shoots it twice, after 1.8 seconds and
// after about 3.5. A win is 7 to 4 with a payout of 12'000, a loss 2 to 7 with none.
void shootResult(ViewRig& rig, const QString& name, HokmMatchConfig config, bool won)
{
    HokmGameState state{.phase = HokmPhase::gameEnd,
                        .rules = {.config = config, .targetHands = 7, .matchHumanWon = won}};
    state.rules.teamScores = won ? TeamCounts{7, 4} : TeamCounts{2, 7};
    state.rules.matchPayoutCoins = won ? 12'000 : 0;
    const QStringList names{"Sara", "کوروش بزرگ", "Maximilian the Great", "نازنین"};
    for (const auto seat : config.seats()) {
        // The number indexes the four names and must stay between 0 and 3. Number 1 gives level 10
        // and VIP, number 2 level 11 without it.
        const int number = static_cast<int>(seat);
        state.rules.players << HokmPlayer{
            .seat = seat, .displayName = names[number], .level = 9 + number, .isVip = number < 2};
    }
    GameEndViewModel result(state,
                            {.level = GameplayLevel::builtIn(GameplayLevelId::professional), .showCupDeltas = true});

    QQuickItem& root = *rig.window().contentItem()->childItems().first();
    // Declared after result, so it is destroyed first and does not outlive the view model it
    // points to.
    const std::unique_ptr<QQuickItem> overlay(
        createView(*qmlEngine(&root), "Table/HokmGameEndOverlay", {{"vm", QVariant::fromValue(&result)}}, root));
    rig.wait(1800ms);
    rig.shoot(name + "-coins");
    rig.wait(1700ms);
    rig.shoot(name);
}

} // namespace

TEST_P(Tour, TableDialogs)
{
    rig.startSignedIn();
    shootDialog<HokmExitGameViewModel>(rig, "leave-game");
    shootDialog<HokmServerConnectionLostViewModel>(rig, "connection-lost",
                                                   ConnectionRecovery{nextTurn, [] { return false; }});
    for (const int hands : {3, 5, 7})
        shootDialog<HokmThreePlayerRulesViewModel>(rig, QString("rules-%1-hands").arg(hands),
                                                   GameplayLevel::builtIn(GameplayLevelId::unrivaled), hands);
    shootDialog<HokmGiftDrawerViewModel>(rig, "gifts", 0);
    shootDialog<HokmGiftDrawerViewModel>(rig, "gifts-used-up", 4);
    shootDialog<HokmEmojiPickerViewModel>(rig, "emojis", ChatLock{.canUse = true});
    shootDialog<HokmEmojiPickerViewModel>(rig, "emojis-locked", ChatLock{});
    shootDialog<HokmQuickMessagePickerViewModel>(rig, "quick-messages", ChatLock{}, QStringList());
}

TEST_P(Tour, MatchResults)
{
    rig.startSignedIn();
    shootResult(rig, "result-team-won", HokmMatchConfig::fourPlayer(), true);
    shootResult(rig, "result-team-lost", HokmMatchConfig::fourPlayer(), false);
    shootResult(rig, "result-solo-won", HokmMatchConfig::threePlayer(), true);
}

TEST_P(Tour, TableOverlays)
{
    rig.startSignedIn({{"as", 3}});
    TablePlayer player(rig);
    player.openRankedTable();
    const auto shootOnce = [&](const QString& item, Milliseconds later, const QString& name) {
        // A failed wait leaves only this lambda, so its shot is skipped and the following calls
        // still run.
        ASSERT_TRUE(player.playUntil([&] { return rig.find(item); }, 1h));
        rig.wait(later);
        rig.shoot(name);
    };

    shootOnce("crownFlight", 400ms, "crown-flight");
    shootOnce("trumpPicker", 1500ms, "trump-picker");
    shootOnce("trumpReveal", 300ms, "trump-reveal");
    // If the reveal is still up, the search succeeds at once and the waits add up: 300 and then
    // 1300 ms put this shot about 1600 ms into it.
    shootOnce("trumpReveal", 1300ms, "trump-landing");

    ASSERT_TRUE(player.playUntilOwnTurn());
    rig.click("giftCorner1");
    rig.click("gift-rose");
    rig.click("quickMessages");
    rig.click(*rig.findAll("quickMessage").at(8));
    rig.click("soundControl");
    rig.shoot("table-talk");
    rig.click("emojis");
    rig.click("unlockChat");
    rig.click("emoji_3");
    rig.shoot("table-emoji");
}

TEST_P(Tour, StartCountdown)
{
    rig.startSignedIn();
    showKitPage(rig,
                R"(HokmStartCountdownOverlay { firstColor: "#4DA3FF"; panelColor: "#10204A"; accent: "#4DA3FF" })");
    rig.wait(1s);
    rig.shoot("start-countdown");
}
