/*
 * Tests unions, rankings, prizes and the hall of fame, mostly by clicking through the screens
 * against the rig's own server. A test prepares that server with made-up answers, refusals or a
 * second player, acts on the screen, then checks the texts, the services' state and the calls the
 * server received. Time is moved on by the rig or the test clock, so countdowns and late answers
 * are played out step by step. The wall tests at the end need no screen: they check the geometry
 * of the cups over a range of window sizes.
 */
#include "core/data/assets.h"
#include "core/text/outside_text.h"
#include "features/hall_of_fame/wall/gallery_wall.h"
#include "features/unions/browse/union_lists_view_model.h"
#include "rig/view_rig.h"
#include "server/online_test.h"
#include "server/test_player.h"
#include "services/account/player_state_repository.h"
#include "services/locale/locale_service.h"
#include "services/navigation/navigator.h"
#include "services/unions/union_service.h"
#include "services/wallet/balance_service.h"
#include "support/test_environment.h"
#include "widgets/theme/app_assets.h"

class CommunityScreens : public testing::Test {
protected:
    // The starting coins matter to the sums below: founding a union takes 50'000 of them and
    // leaves 10'000.
    CommunityScreens()
    {
        LocaleService::setLocale(Language::en);
        rig.startSignedIn({{"coins", 60'000}});
    }

    // Founds the union through the service, which skips the form, and only then opens the union
    // screen. The player is thus the founder and may edit and delete it.
    void openOwnUnion()
    {
        ASSERT_TRUE(await(UnionService::create({.name = "Lions"})).ok());
        rig.click("menu-union");
    }

    // Counts what reached the server, so a test can show that a click sent nothing.
    std::size_t callsOf(const QString& name) { return rig.server().calls(name).size(); }

    ViewRig rig;
};

TEST_F(CommunityScreens, OnePlayerFoundsAUnionAndASecondJoinsAndIsPromoted)
{
    rig.click("menu-union");
    rig.click("createUnion");
    // Submitted with no name typed: even after the confirmation no call may reach the server.
    rig.click("submitUnion");
    rig.click("yes");
    EXPECT_EQ(callsOf("union_create"), 0);

    rig.click("unionName");
    // Types 34 characters into a field that holds 32, so the name ends after the "b"; the stored
    // name is checked for the same cut below.
    rig.type(QString(31, 'a') + "bcd");
    EXPECT_TRUE(rig.showsText("32/32"));
    rig.click("submitUnion");
    rig.click("yes");
    EXPECT_TRUE(rig.showsText("Union created successfully"));
    EXPECT_EQ(UserCoinService::balance().value(), 10'000);
    const auto founded = UnionService::snapshot().value().myUnion.value();
    EXPECT_EQ(founded.name, QString(31, 'a') + "b");

    // The second player talks to the server directly, without a screen, so the founder's list has
    // to fetch the new member when it is opened.
    TestPlayer bita(rig.server(), "Bita");
    bita.rpc("union_join", {{"union_id", founded.unionId}});
    rig.click("myUnion");
    EXPECT_EQ(rig.findAll("memberRow").size(), 2);
    // Two rows but one settings button: the founder can change the other member's role, not their
    // own.
    EXPECT_EQ(rig.findAll("memberSettings").size(), 1);
    EXPECT_FALSE(rig.find("leaveUnion"));
    EXPECT_TRUE(await(UnionService::applyMemberRole(UnionAdminAccessOption::admin, bita.userId())).ok());
    EXPECT_EQ(bita.rpc("union_state")["can_manage"], true);
}

TEST_F(CommunityScreens, APlayerFindsJoinsAndLeavesAUnion)
{
    rig.click("menu-union");
    rig.click("myUnion");
    rig.click("unionQuery");
    rig.type("owls");
    rig.settle();
    ASSERT_EQ(rig.findAll("unionRow").size(), 1);
    rig.click("unionRow");
    rig.click("joinUnion");
    EXPECT_EQ(rig.findAll("memberRow").size(), 3);
    // A plain member is offered no editing.
    EXPECT_FALSE(rig.find("editUnion"));

    rig.click("leaveUnion");
    EXPECT_TRUE(rig.item("joinUnion").isEnabled());
}

TEST_F(CommunityScreens, AUnionIsDeletedOnlyWhenTheCountdownRunsOut)
{
    openOwnUnion();
    // Leaves the countdown once by its own button and once by switching to another tab. Each round
    // lasts 3 s + 8 s, longer than the 7 s countdown, so one that kept running unseen would have
    // sent its delete by the check below.
    for (const auto* wayOut : {"keepUnion", "topUnions"}) {
        rig.click("myUnion");
        rig.click("editUnion");
        rig.click("deleteUnion");
        rig.wait(3s);
        rig.click(wayOut);
        rig.wait(8s);
    }
    EXPECT_EQ(callsOf("union_delete"), 0);

    rig.click("myUnion");
    rig.click("editUnion");
    rig.click("deleteUnion");
    // Nothing is clicked this time, and the whole countdown passes.
    rig.wait(7s);
    EXPECT_TRUE(rig.showsText("Union deleted"));
    EXPECT_TRUE(rig.find("unionQuery"));
}

TEST_F(CommunityScreens, TheDeleteCountdownCountsInWesternDigitsInEveryLanguage)
{
    struct Case {
        Language language;
        const char* atSeven;
        const char* atTwo;
    };
    const Case cases[]{
        {Language::fa, "حذف اتحاد تا 7 ثانیه دیگر…", "حذف اتحاد تا 2 ثانیه دیگر…"},
        {Language::en, "Deleting union in 7 seconds…", "Deleting union in 2 seconds…"},
        {Language::ar, "حذف الاتحاد خلال 7 ثوانٍ…", "حذف الاتحاد خلال 2 ثانيتين…"},
        {Language::tr, "Birlik 7 saniye içinde silinecek…", "Birlik 2 saniye içinde silinecek…"},
    };
    openOwnUnion();
    for (const auto& [language, atSeven, atTwo] : cases) {
        SCOPED_TRACE(atSeven);
        LocaleService::setLocale(language);
        rig.click("myUnion");
        rig.click("editUnion");
        rig.click("deleteUnion");
        EXPECT_TRUE(rig.showsText(atSeven));
        // Five seconds take the countdown from 7 to 2, still short of the delete. It must be
        // cancelled before the next language, or the union would be gone for the rounds that
        // follow.
        rig.wait(5s);
        EXPECT_TRUE(rig.showsText(atTwo));
        rig.click("keepUnion");
    }
    EXPECT_EQ(callsOf("union_delete"), 0);
}

TEST_F(CommunityScreens, AFailedRefreshDoesNotTellAMemberToJoin)
{
    openOwnUnion();
    // A refused load says nothing about membership, so the screen must offer a retry instead of an
    // invitation to join. Only one call is refused, and the retry gets through.
    rig.server().failNext("union_state", Fate::refused);
    rig.click("myUnion");
    EXPECT_FALSE(rig.showsText("Join Union"));
    rig.click("retry");
    EXPECT_TRUE(rig.showsText("Lions"));
}

TEST_F(CommunityScreens, EachLoadOfTheTopUnionsStartsAtItsTop)
{
    QJsonArray entries;
    for (int rank = 1; rank <= 40; ++rank)
        entries.append(QJsonObject{{"rank", rank}, {"union_id", QString::number(rank)}, {"name", "Owls"}});
    rig.server().answerRpc("union_top", {{"entries", entries}});
    rig.click("menu-union");
    // Climbs from a row to the scrolling view that holds it. It looks the row up anew at each
    // call, because changing the category may replace the rows.
    const auto listOf = [&] {
        QQuickItem* view = rig.item("unionRow").parentItem();
        while (view && !view->inherits("QQuickFlickable"))
            view = view->parentItem();
        return view;
    };
    const auto rows = rig.findAll("unionRow");
    ASSERT_GT(rows.size(), 2);
    // Dragging the third row to where the first one was scrolls the list by about two rows. The
    // assertion after it makes sure that the list did move; otherwise the last check would hold
    // without any reset.
    rig.drag(centreOf(*rows[2]), centreOf(*rows[0]));
    rig.settle();
    ASSERT_FALSE(listOf()->property("atYBeginning").toBool());

    rig.click("category-1");
    EXPECT_TRUE(listOf()->property("atYBeginning").toBool());
}

TEST_F(SignedInTest, OnlyTheLatestLoadOfAUnionListIsShown)
{
    UnionListsViewModel lists;
    // The first pair of requests is answered after 2 s and the second pair after 10 ms, so the
    // older answers arrive last. The clock moves 100 ms in between to let the first pair go out
    // under the long delay.
    server.setLatency(2s);
    lists.search("o");
    lists.selectCategory(static_cast<int>(TopUnionsCategory::coinRulers));
    testClock().advance(100ms);
    server.setLatency(10ms);
    lists.search("owls");
    lists.selectCategory(static_cast<int>(TopUnionsCategory::gameRulers));
    testClock().advance(1s);
    // Kept after the new answers are in and before the old ones are due. The 5 s that follow bring
    // the old ones, which must change nothing.
    const auto latestTop = lists.top()->rows();
    testClock().advance(5s);

    EXPECT_EQ(lists.results()->rowCount(), 1);
    EXPECT_FALSE(latestTop.empty());
    EXPECT_EQ(lists.top()->rows(), latestTop);
}

TEST_F(CommunityScreens, ALongBoardCreatesOnlyTheRowsInView)
{
    QJsonArray entries;
    for (int rank = 1; rank <= 100; ++rank)
        entries.append(QJsonObject{{"rank", rank}});
    rig.server().answerRpc("ranking_list", {{"entries", entries}});
    rig.click("menu-ranking");
    // Of 100 entries only those near the view may have items: at least four, to show that the
    // board is filled, and fewer than 25.
    EXPECT_THAT(rig.findAll("rankingRow").size(), testing::AllOf(testing::Gt(3), testing::Lt(25)));
}

TEST_F(CommunityScreens, PrizesAndCupsAreEachAnnouncedOnce)
{
    rig.server().control("ranking_prize", {{"period", "weekly"}, {"rank", 2}});
    rig.item("rewardGotIt");
    rig.settle();
    // Going back must not dismiss the prize: its text is still there afterwards, and only its own
    // button closes it. The prize adds 10'000 to the starting 60'000 coins.
    ScreenStack::instance().back();
    rig.settle();
    EXPECT_TRUE(rig.showsText("2nd place"));
    EXPECT_EQ(UserCoinService::balance().value(), 70'000);
    rig.click("rewardGotIt");

    // This many cups earns two honours at once, announced one after the other. The first click
    // therefore leads to the second announcement, and only the second click opens the hall; the
    // two acknowledgements at the end match.
    rig.server().control("account", {{"cups", 100'000}});
    PlayerStateRepository::syncAndApply();
    rig.click("goToHall");
    EXPECT_FALSE(rig.find("hallOfFame"));
    rig.click("goToHall");
    rig.item("hallOfFame");
    rig.click("back");

    // Long enough for a repeated announcement to show itself.
    rig.wait(40s);
    EXPECT_FALSE(rig.find("rewardGotIt") || rig.find("goToHall"));
    EXPECT_EQ(callsOf("ranking_ack"), 1);
    EXPECT_EQ(callsOf("hall_of_fame_ack"), 2);
}

TEST_F(CommunityScreens, AnotherPlayersHallIsVisitedAndBackClosesTheCloseUpFirst)
{
    TestPlayer bita(rig.server(), "Bita");
    bita.control("account", {{"cups", 1'000'000}});
    bita.rpc("player_sync");
    // The name is passed with spaces around it and must be shown without them.
    Navigator::push(Routes::hallOfFame, {bita.userId(), " Bita "});
    rig.click("cup-10");
    EXPECT_TRUE(rig.showsText(OutsideText::inSentence("Bita") + "'s honors"));
    rig.item("closeUp");
    // The eleventh cup hangs on a later page than the first, so just one of the two plaques exists
    // at a time.
    EXPECT_TRUE(rig.find("plaque-10") && !rig.find("plaque-0"));

    ScreenStack::instance().back();
    rig.settle();
    EXPECT_FALSE(rig.find("closeUp"));
    // A drag to the right turns the wall back to the page of the first cup; the wait lets the
    // movement end.
    rig.drag({200, 300}, {1000, 300});
    rig.wait(2s);
    EXPECT_TRUE(rig.find("plaque-0") && !rig.find("plaque-10"));
}

TEST(GalleryWall, FitsACupIntoItsSlot)
{
    // The edges are rounded, not the size: 592.3 and 687.7 become 592 and 688, which makes the
    // width 96 although 95.35 alone would round to 95.
    const auto knight = GalleryWall::plaque({1280, 486}, 6, 853.0 / 1280);
    // Centred at (640, 340.2), 95.35 wide and 143.08 + 31.18 high, on the whole pixels nearest.
    EXPECT_EQ(knight.rect, QRectF(592, 253, 96, 143 + 31));
    EXPECT_EQ(knight.titleHeight, 31);
}

TEST(GalleryWall, NoCupHangsOverALampOrABorderOnAnyWindow)
{
    // Gallery areas of windows from narrow and tall to wide and low, each side of the width where the wall turns.
    const QList<QSizeF> areas{{1280, 486}, {1920, 846}, {1024, 534}, {1366, 534}, {2560, 1294},
                              {800, 700},  {600, 900},  {599, 900},  {390, 600}};
    for (const auto& area : areas) {
        for (int slot = 0; slot < GalleryWall::cupsPerPage; ++slot) {
            // A tall picture, a nearly square one and a wide one, since the shape decides which
            // side of the slot limits the cup.
            for (const double aspectRatio : {720.0 / 1280, 0.8, 1280.0 / 960}) {
                const auto cup = GalleryWall::plaque(area, slot, aspectRatio).rect;
                for (const auto& fixture : WallLayout::fixtures) {
                    EXPECT_FALSE(WallLayout::fixtureIn(area, fixture).intersects(cup))
                        << "slot " << slot << " over " << fixture.x() << ", " << fixture.y() << " in " << area.width()
                        << " × " << area.height();
                }
            }
        }
        EXPECT_TRUE(GalleryWall::backgroundRect(area).contains(QRectF({}, area))) << "the wall fills the page";
    }
}

TEST(HallOfFame, ACupNameCannotLeaveItsFolder)
{
    // A plain name finds its picture, while one that climbs out with ".." resolves to nothing.
    EXPECT_TRUE(Assets::resolve(AppAssets::cupImage("queen")));
    EXPECT_FALSE(Assets::resolve(AppAssets::cupImage("../tables/table_bg/table_desktop_bg_free")));
}
