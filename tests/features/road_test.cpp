#include "features/table/hokm_table_view_model.h"
#include "rig/table_player.h"
#include "services/navigation/navigator.h"
#include "services/wallet/balance_service.h"

namespace {

bool aDialogIsOpen()
{
    const Screen* top = ScreenStack::instance().top();
    return top && !top->isPage();
}

// Whatever greets the new player on the way home, answered as briefly as the dialog allows.
void answerGreetings(ViewRig& rig)
{
    for (int answered = 0; answered < 8 && rig.waitUntil(aDialogIsOpen, 3s); ++answered) {
        if (QQuickItem* button = rig.find("claimGift") ?: rig.find("later") ?: rig.find("gotIt"))
            rig.click(*button);
        else
            rig.press(Qt::Key_Escape);
        rig.settle();
    }
}

} // namespace

TEST(Road, FromTheTermsThroughARankedMatchBackHome)
{
    ViewRig rig;
    rig.start();
    for (int step = 0; step < 2; ++step) {
        rig.click("acceptTerms");
        rig.click("proceed");
    }
    rig.click("playAsGuest");
    rig.click("avatar-woman");
    rig.click("displayName");
    rig.type("Shirin");
    rig.press(Qt::Key_Return);
    rig.item("home");
    answerGreetings(rig);

    rig.click("hokm_game");
    rig.item("levels");
    answerGreetings(rig);
    rig.click("level-beginner");
    if (rig.waitUntil([&] { return rig.find("gotIt"); }, 2s))
        rig.click("gotIt");
    if (rig.waitUntil([&] { return rig.find("startGame"); }, 2s))
        rig.click("startGame");
    rig.item("matching");

    TablePlayer player(rig);
    rig.item("tableLayer", 2min);
    ASSERT_TRUE(player.playUntil(HokmPhase::gameEnd));
    rig.item("gameEnd");
    rig.wait(4s);
    rig.click("exitMatch");

    rig.click("back");
    rig.item("home");
    const auto account = rig.server().control("account");
    EXPECT_EQ(UserCoinService::balance().value(), account["coins"].toInteger());
    EXPECT_EQ(UserCupService::balance().value(), account["cups"].toInteger());
    EXPECT_EQ(UserAsService::balance().value(), account["as"].toInteger());
}
