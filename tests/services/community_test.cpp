/*
 * Drives the union, ranking, reward and hall-of-fame services against a scripted server and checks
 * the state they publish. A typical test sets what the server will answer, or how its next call
 * fails, then calls a service and waits with await or by moving testClock. It then reads the
 * snapshots the services hold, and sometimes the server's record of calls. The text rules, board
 * parsing and time formatting are called directly, without a request.
 */
#include "core/data/preferences.h"
#include "server/online_test.h"
#include "services/account/local_account_cache_service.h"
#include "services/backend/nakama_client_service.h"
#include "services/hall_of_fame/hall_of_fame_service.h"
#include "services/profile/local_user_profile.h"
#include "services/ranking/ranking_pending_service.h"
#include "services/ranking/ranking_service.h"
#include "services/unions/union_rules.h"
#include "services/unions/union_service.h"
#include "services/vip/vip_subscription_service.h"
#include "services/wallet/balance_service.h"
#include "support/test_environment.h"

using Community = SignedInTest;
using testing::ElementsAre;

// A character is what the player sees as one, not a UTF-16 unit. The vowel marks of the Arabic
// word join their letters, so nine code points count as 5. An emoji made of two units counts 1, as
// does half of such a pair on its own. Blanks around the text are left out, and so is a leading
// U+FEFF.
TEST(UnionRules, CountsAndCutsWhatThePlayerSees)
{
    const std::pair<QString, int> counts[] = {
        {"  abc ", 3}, {"می‌رود", 5}, {"مَرْحَبًا", 5}, {"😀", 1}, {QChar(0xD83D), 1}, {u"\uFEFF a"_qs, 1},
    };
    for (const auto& [text, count] : counts)
        EXPECT_EQ(UnionRules::characterCount(text), count) << text.toStdString();

    // The cut falls between visible characters: the accent U+0301 stays with its c as the third
    // one, and a limit of 2 keeps the whole emoji although that takes three UTF-16 units.
    EXPECT_EQ(UnionRules::clampToLength(u"abc\u0301d", 3), u"abc\u0301"_qs);
    EXPECT_EQ(UnionRules::clampToLength(u"a😀😀", 2), "a😀");
    // The limit itself is allowed: 32 characters pass and the 33rd is too many.
    EXPECT_FALSE(UnionRules::exceedsNameLimit(QString(32, 'x')));
    EXPECT_TRUE(UnionRules::exceedsNameLimit(QString(33, 'x')));
}

TEST_F(Community, UnionRefusalsAreToldApartByTheirFirstMatch)
{
    // Upper case is recognised too. The second refusal holds two phrases and the one on funds
    // decides, so the order in which phrases are tried matters.
    const std::pair<const char*, UnionActionError> cases[] = {
        {"NAME TOO LONG", UnionActionError::nameTooLong},
        {"permission denied: insufficient funds", UnionActionError::insufficientCoins},
        {"out of tea", UnionActionError::unknown},
    };
    for (const auto& [words, error] : cases) {
        server.refuseRpc("union_update", 400, words);
        EXPECT_EQ(await(UnionService::update({})).error, error) << words;
    }
    // A call that succeeds with an empty reply still does not count as having left.
    server.answerRpc("union_leave", {});
    EXPECT_FALSE(await(UnionService::leave()).ok());
}

TEST_F(Community, AUnionIsPaidForOnceWhenTheReplyIsLost)
{
    // One charge of 50,000 takes 120,000 coins to 70,000. A second one after the lost reply would
    // leave 20,000.
    server.control("account", {{"coins", 120'000}});
    server.failNext("union_create", Fate::replyLost);
    EXPECT_TRUE(await(UnionService::create({.name = "Lions"})).ok());
    EXPECT_EQ(UserCoinService::balance().value(), 70'000);
    EXPECT_TRUE(UnionService::snapshot().value().isOwner);
}

TEST_F(Community, BoardsAreReusedForAWhileAndOnlyTheRequestedOneIsPublished)
{
    const auto& board = RankingService::snapshot().value();
    RankingService::load(RankingPeriod::daily);
    server.setLatency(1s);
    // The weekly request is still under way when daily is asked for again. Its reply comes last
    // but must not replace the board requested last.
    const auto slow = RankingService::load(RankingPeriod::weekly);
    RankingService::load(RankingPeriod::daily);
    await(slow);
    EXPECT_EQ(board.period, RankingPeriod::daily);

    // At 44 s the weekly board is served from what is held, so the count stays at 2, one request
    // per period. At 45 s it is too old and a third request goes out.
    testClock().advance(44s);
    await(RankingService::load(RankingPeriod::weekly));
    EXPECT_EQ(server.calls("ranking_list").size(), 2);
    testClock().advance(1s);
    // When that request fails, the board already held keeps its entries and is not marked as
    // failed.
    server.failNext("ranking_list", Fate::unreachable);
    await(RankingService::load(RankingPeriod::weekly));
    EXPECT_EQ(server.calls("ranking_list").size(), 3);
    EXPECT_FALSE(board.failed || board.entries.empty());
}

TEST_F(Community, AnUnreadableBoardIsAFailedFetch)
{
    server.answerRpc("ranking_list", jsonOf(R"({"entries": [{"score": "high"}]})"));
    await(RankingService::load(RankingPeriod::daily));
    EXPECT_TRUE(RankingService::snapshot().value().failed);
    EXPECT_FALSE(RankingService::snapshot().value().loading);
}

TEST_F(Community, TheVipBoardIsRankedByTheClient)
{
    // The client drops the row that is not VIP despite its 900 points, sorts by score and puts the
    // earlier reached_at_unix first on a tie. The prize follows from the rank, so the 7 sent for
    // "late" gives way to 30000.
    const auto reply = jsonOf(R"({"owner": {"score": 300}, "entries": [
        {"display_name": "plain", "score": 900},
        {"display_name": "late", "score": 500, "reached_at_unix": 200, "is_vip": true, "prize": 7},
        {"display_name": "last", "score": 100, "is_vip": true},
        {"display_name": "equal", "score": 300, "is_vip": true},
        {"display_name": "early", "score": 500, "reached_at_unix": 100, "is_vip": true}]})");
    const auto board = RankingSnapshot::fromJson(RankingPeriod::vip, reply);
    QStringList rows;
    for (const auto& entry : board.entries)
        rows << QString("%1 %2 %3").arg(entry.rank).arg(entry.displayName).arg(entry.prize);
    EXPECT_THAT(rows, ElementsAre("1 early 40000", "2 late 30000", "3 equal 20000", "4 last 0"));
    // Without a subscription the owner has no place on this board, which rank 0 stands for.
    EXPECT_EQ(board.owner.rank, 0);
    EXPECT_TRUE(RankingSnapshot::fromJson(RankingPeriod::vip, {}).entries.empty());

    // With a running subscription the owner's 300 points come after the two rows with 500 and the
    // equal one with 300, hence 4.
    VipSubscriptionService::applyFromServer(VipSubscriptionSnapshot{.expiresAt = Clock::now().addDays(1)});
    EXPECT_EQ(RankingSnapshot::fromJson(RankingPeriod::vip, reply).owner.rank, 4);
}

TEST_F(Community, TheOwnRowShowsLocalValuesAndFillsAnEmptyBoard)
{
    // The overall board takes the player's own score from the local cups, since 777 may be newer
    // than the server's 5. A weekly score is a different figure and stays as sent.
    UserCupService::applyFromServer(777);
    const QJsonObject row{{"user_id", NakamaClientService::userId()}, {"display_name", "old"}, {"score", 5}};
    const QJsonObject reply{{"entries", QJsonArray{row}}};
    const auto overall = RankingSnapshot::fromJson(RankingPeriod::overall, reply).entries.at(0);
    EXPECT_EQ(overall.score, 777);
    EXPECT_EQ(overall.displayName, LocalUserProfile::displayName());
    EXPECT_EQ(RankingSnapshot::fromJson(RankingPeriod::weekly, reply).entries.at(0).score, 5);
    EXPECT_EQ(RankingSnapshot::fromJson(RankingPeriod::daily, {}).entries.at(0).rank, 1);
}

TEST(Ranking, RemainingTimeDropsOnlyItsLeadingZeros)
{
    // Units start at the largest that is not zero, but minutes are always shown from one second up
    // and later zeros stay. 90,061 s is 86,400 + 3,600 + 60 + 1, one of each unit.
    const std::pair<Milliseconds, QString> cases[] = {
        {900ms, "Soon"}, {59s, "0m 59s"}, {3600s, "1h 0m 0s"}, {90'061s, "1d 1h 1m 1s"}};
    for (const auto& [remaining, text] : cases)
        EXPECT_EQ(RankingService::formatRemaining(remaining, Language::en), text);
    EXPECT_EQ(RankingService::formatRemaining(3605s, Language::fa), "۱ ساعت و ۰ دقیقه و ۵ ثانیه");
}

TEST(Ranking, PeriodLabelsReadInTheDirectionOfTheirLanguage)
{
    for (const auto language : allLanguages) {
        appLanguage().set(language);
        const bool rightToLeft = language == Language::fa || language == Language::ar;
        for (const auto period : allRankingPeriods)
            EXPECT_EQ(labelOf(period).isRightToLeft(), rightToLeft) << labelOf(period).toStdString();
    }
}

TEST_F(Community, RepliesOlderThanTheSignOutLeaveNothingBehind)
{
    server.control("account", {{"cups", 60'000}});
    server.setLatency(1s);
    RankingService::load(RankingPeriod::overall);
    UnionService::refreshState();
    HallOfFameService::refresh();
    // Sign-out comes 1.5 s after the requests, with a latency of 1 s, and the 5 s after it give
    // late replies time to arrive. Neither the snapshots nor the stored hall-of-fame state may be
    // filled again by them.
    testClock().advance(1500ms);
    NakamaClientService::clearSession();
    LocalAccountCacheService::clearForSignOut();
    testClock().advance(5s);

    EXPECT_EQ(RankingService::snapshot().value(), RankingSnapshot{.loading = true});
    EXPECT_EQ(UnionService::snapshot().value(), UnionSnapshot{.loading = true});
    EXPECT_EQ(HallOfFameService::cups().value(), HallOfFameCatalog::lockedCups());
    EXPECT_TRUE(Preferences::read("hall_of_fame_state").isAbsent());
}

TEST_F(Community, ARewardComesBackOnlyWhenItsAcknowledgementFailed)
{
    // Just one of these three can be pending: the first has no id and the second no prize.
    const Json rewards = Json(jsonOf(R"({"r": [{"prize": 5}, {"id": "free"}, {"id": "a", "prize": 5}]})"))["r"];
    RankingPendingService::applyFromServer(rewards);
    server.failNext("ranking_ack", Fate::unreachable);
    // The first acknowledgement fails, so the reward returns with the server's next list. The
    // second succeeds, and the same list no longer brings it back.
    for (const std::size_t expected : {1, 0}) {
        await(RankingPendingService::acknowledge("a"));
        EXPECT_TRUE(RankingPendingService::pending().empty());
        RankingPendingService::applyFromServer(rewards);
        EXPECT_EQ(RankingPendingService::pending().size(), expected);
    }
}

TEST(HallOfFame, StartsFromTheStoredViewAndKeepsItsCupsWhenAViewHasNone)
{
    // Entries without the id they need are dropped: the second pending one names no cup and the
    // second cup has no id. The others are ordered by threshold, which puts "b" after "a".
    Preferences::write("hall_of_fame_state", R"({"pending": [{"id": "1", "cup_id": "b"}, {"id": "2"}], "cups": [
        {"id": "b", "threshold": 2000.9, "guide_en": " ", "earned_at": "2026-03-01T23:30:00-05:00"},
        {"threshold": 5}, {"id": "a", "threshold": 10}]})");
    ASSERT_EQ(HallOfFameService::unpromptedPending().size(), 1);
    EXPECT_EQ(HallOfFameService::unpromptedPending().front().image, "b");

    // An empty list of cups does not wipe the known ones, while the missing pending list does
    // clear what was pending.
    HallOfFameService::applyFromServer(jsonOf(R"({"cups": []})"));
    EXPECT_TRUE(HallOfFameService::unpromptedPending().empty());
    const auto cups = HallOfFameService::cups().value();
    ASSERT_EQ(cups.size(), 2);
    EXPECT_EQ(cups[1].title.en, "b");
    // A blank guide is replaced by a built one, with 2000.9 cut to 2,000. The date is taken as
    // written, although 23:30 at -05:00 is already 2 March in UTC.
    EXPECT_EQ(cups[1].guide.en, "Awarded when the player reaches 2,000 cups.");
    EXPECT_EQ(cups[1].earnedAt, QDate(2026, 3, 1));
}
