/*
 * Checks how a player reply spreads over the services for balances, profile, settings, gifts and
 * inbox, and how claims and renames change them. Some tests fix the player_sync reply through
 * synchronise; others change the account on the server and fetch it from there. The services are
 * reached through static calls and keep their state between steps, so a test whose starting
 * balance is not its own reads it first and compares with that.
 */
#include "core/data/preferences.h"
#include "server/online_test.h"
#include "services/account/account_blocked_service.h"
#include "services/account/player_state_repository.h"
#include "services/account/user_settings_repository.h"
#include "services/auth/auth_method_service.h"
#include "services/auth/auth_repository.h"
#include "services/locale/locale_service.h"
#include "services/onboarding/welcome_reward_service.h"
#include "services/profile/edit_quotas.h"
#include "services/profile/local_user_profile.h"
#include "services/profile/profile_repository.h"
#include "services/profile/social_repository.h"
#include "services/profile/user_level_service.h"
#include "services/profile/user_profile_service.h"
#include "services/profile/user_profile_stats_service.h"
#include "services/rewards/free_reward_service.h"
#include "services/wallet/balance_service.h"
#include "services/wallet/wallet_inbox_service.h"

namespace {

class PlayerData : public SignedInTest {
protected:
    // The result is false for a reply that could not be read, on which
    // UnreadableReplyChangesNothing relies.
    bool synchronise(const QByteArray& reply)
    {
        server.answerRpc("player_sync", jsonOf(reply));
        return await(PlayerStateRepository::syncAndApply());
    }
};

qint64 coins()
{
    return UserCoinService::balance().value();
}

} // namespace

TEST_F(PlayerData, OneReplyReachesEveryService)
{
    ASSERT_TRUE(synchronise(R"({
        "balances": {"coins": 5000000000, "as": 2.9},
        "profile": {"display_name": " Shirin ", "avatar_id": "avatar-3", "public_id": 0, "unique_id": "queen",
                    "phone": "09121234567", "username": "shirin", "display_name_edit_count": 1,
                    "unique_id_free_changes_remaining": 7},
        "vip": {"expires_at": "2026-04-01T00:00:00Z"},
        "progression": "{\"level\": 900, \"xp_in_level\": -5}",
        "settings": {"locale": "tr"},
        "stats": {"total": {"total_wins": 4}, "tables": {"unrivaled": {"games_played": 1}}},
        "gifts": {"counts": {"rose": 3, "diamond": 0, "heart": 1.7}},
        "inbox": [{"id": "a", "delta": 5}, {"delta": 6}, "text"],
        "restrictions": {"account_blocked": true}
    })"));

    // Larger than 32 bits can hold, so the amount has to stay 64 bits wide from the parser to the
    // service.
    EXPECT_EQ(coins(), 5'000'000'000);
    // Fractions are cut off: 2.9 gives 2.
    EXPECT_EQ(UserAsService::balance().value(), 2);
    EXPECT_EQ(UserProfileService::displayName().value(), "Shirin");
    EXPECT_EQ(UserProfileService::avatarAsset().value(), "assets/images/shop/avatars/avatar_3.png");
    // A public id of 0 is not taken over; the service still has a positive one.
    EXPECT_GT(UserIdentityService::publicUserId().value(), 0);
    EXPECT_EQ(UserIdentityService::uniqueId().value(), "queen");
    // The profile has both a phone and a username, and the username decides.
    EXPECT_EQ(AuthMethodService::method().value(), AuthMethod::username);
    // One edit made is turned into one still free, while the 7 free id changes in the reply are
    // capped at 2.
    EXPECT_EQ(DisplayNameEditService::freeEditsRemaining().value(), 1);
    EXPECT_EQ(UniqueIdEditService::freeChangesRemaining().value(), 2);
    // The reply gives only the end, so a start is filled in, here on the day before.
    EXPECT_EQ(VipSubscriptionService::subscription().value()->startedAt.date(), QDate(2026, 3, 31));
    // Progression comes as JSON inside a string. Level 900 is capped at 500, and the negative
    // experience becomes 0.
    EXPECT_EQ(UserLevelService::progression().value(), (Progression{.level = 500, .isMaxLevel = true}));
    EXPECT_EQ(currentLanguage(), Language::tr);
    EXPECT_EQ(UserProfileStatsService::totalStats().value().totalWins, 4);
    EXPECT_FALSE(UserProfileStatsService::isFirstRankedGame(GameplayLevelId::unrivaled));
    // The zero count is left out, and 1.7 counts as 1.
    EXPECT_EQ(UserGiftsService::received().value(), (GiftCounts{{"heart", 1}, {"rose", 3}}));
    // Of three entries one has no id and one is plain text, which leaves one.
    EXPECT_EQ(WalletInboxService::unpromptedPending().size(), 1);
    EXPECT_TRUE(AccountBlockedService::isBlocked().value());

    // An empty reply is valid but treats its gaps differently: missing profile and stats keep
    // their values, while missing gifts and vip clear theirs.
    ASSERT_TRUE(synchronise("{}"));
    EXPECT_EQ(UserProfileService::displayName().value(), "Shirin");
    EXPECT_EQ(UserProfileStatsService::totalStats().value().totalWins, 4);
    EXPECT_TRUE(UserGiftsService::received().value().empty());
    EXPECT_FALSE(VipSubscriptionService::isActive());
}

TEST_F(PlayerData, UnreadableReplyChangesNothing)
{
    const auto before = coins();
    // Each reply has one part of the wrong type, and that is enough to refuse all of it.
    for (const auto* reply : {R"({"inbox": {}})", R"({"profile": []})", R"({"balances": {"coins": "7"}})",
                              R"({"balances": 7})", R"({"tutorial_pending": 1})"})
        EXPECT_FALSE(synchronise(reply)) << reply;
    EXPECT_EQ(coins(), before);
}

TEST_F(PlayerData, UnchangedReplyIsSkippedButStillCorrectsTheBalances)
{
    int distributions = 0;
    const auto counting = PlayerStateRepository::hallOfFameReceived().subscribe([&](const Json&) { ++distributions; });
    synchronise(R"({"coins": 900})");
    // Moves the balance away from the last reply. The repeated reply is not handed out again, yet
    // it still brings the coins back from 650 to 900.
    UserCoinService::applyFromServer(650);
    synchronise(R"({"coins": 900})");
    EXPECT_EQ(distributions, 1);
    EXPECT_EQ(coins(), 900);

    // Applying a purchase, even an empty one, makes the next reply count as new although its text
    // is the same.
    PlayerStateRepository::applyFromPurchase(QJsonObject());
    synchronise(R"({"coins": 900})");
    EXPECT_EQ(distributions, 2);
}

TEST_F(PlayerData, SettingsGoUpWhenChosenAndNeverEchoBack)
{
    UserSettingsRepository::mirrorLocalChanges();
    // Counted after mirroring begins, so that anything sent at its start does not disturb the
    // comparison.
    const auto pushes = server.calls("player_settings_update").size();
    LocaleService::setLocale(Language::ar);
    testClock().advance(1s);
    EXPECT_EQ(server.calls("player_settings_update").back().value("locale"), "ar");

    // These settings come from the server, so applying them must not send them back. The one push
    // beyond the earlier count is the choice of Arabic.
    synchronise(R"({"settings": {"locale": "en", "background_music_enabled": false, "sound_effects_enabled": false}})");
    testClock().advance(1s);
    EXPECT_EQ(currentLanguage(), Language::en);
    EXPECT_EQ(server.calls("player_settings_update").size(), pushes + 1);
}

TEST_F(PlayerData, GrantComesWithItsInboxItemWhichIsPromptedOnce)
{
    int prompts = 0;
    const auto listening = WalletInboxService::promptDue().subscribe([&] { ++prompts; });
    server.control("inbox", {{"delta", 300}});
    ASSERT_TRUE(await(WalletSyncService::syncAndApply()));
    testClock().advance(1s);
    ASSERT_EQ(prompts, 1);

    const auto item = WalletInboxService::unpromptedPending().at(0);
    EXPECT_TRUE(item.isCoinGrant());
    // The server still lists the item, so only this mark keeps it from being prompted again.
    WalletInboxService::markPrompted(item.id);
    // Makes the next reply differ from the last one, so that it is not skipped as unchanged and
    // the item really comes in a second time.
    server.control("account", {{"cups", 1}});
    await(PlayerStateRepository::syncAndApply());
    EXPECT_FALSE(WalletInboxService::hasUnpromptedItems());

    await(WalletInboxService::acknowledge(item.id));
    await(PlayerStateRepository::syncAndApply());
    EXPECT_FALSE(WalletInboxService::hasUnpromptedItems());
}

// Built on OnlineTest because it signs in itself and stores the balances before it first reads
// them.
TEST_F(OnlineTest, StoredBalanceShowsOnlyToItsOwner)
{
    await(NakamaClientService::authenticate({.kind = Credentials::Kind::device, .id = "0123456789", .create = true}));
    Preferences::write("user_coin_balance", 70);
    // The stored 70 belongs to another user id, so the balance reads 0.
    Preferences::write("user_coin_balance_owner", "somebody else");
    // An amount under the ticket key is taken over as the as balance when its owner matches. It is
    // then stored under the new key and the old key is removed.
    Preferences::write("user_ticket_balance", 40);
    Preferences::write("user_as_balance_owner", NakamaClientService::userId());

    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(UserAsService::balance().value(), 40);
    EXPECT_EQ(Preferences::read("user_as_balance").ifType<int>(), 40);
    EXPECT_TRUE(Preferences::read("user_ticket_balance").isAbsent());
}

TEST_F(PlayerData, NameChangesAreFreeThenPaidAndARefusalAppliesNothing)
{
    using enum DisplayNameUpdateResult;
    server.control("account", {{"as", 6}});
    for (const auto* name : {"First", "Second", "Third", "Fourth"})
        ASSERT_EQ(await(ProfileRepository::updateDisplayName(name)), success);
    EXPECT_EQ(DisplayNameEditService::freeEditsRemaining().value(), 0);
    // The four changes together cost 5 of the 6.
    EXPECT_EQ(UserAsService::balance().value(), 1);

    // The refusal carries a balance of 99, which must be ignored along with the name.
    server.answerRpc("display_name_update", jsonOf(R"({"error": "not_enough_as", "balances": {"as": 99}})"));
    EXPECT_EQ(await(ProfileRepository::updateDisplayName("Fifth")), notEnoughAs);
    EXPECT_EQ(UserAsService::balance().value(), 1);
    EXPECT_EQ(await(SocialRepository::profileGet())->displayName, "Fourth");
}

TEST_F(PlayerData, WelcomePackIsGrantedOnceEvenWhenItsReplyIsLost)
{
    const auto before = coins();
    const auto offer = await(WelcomeRewardService::fetchOffer()).value();
    // The server grants the pack but its answer is lost. The claim must still end in true, with
    // the coins added once.
    server.failNext("welcome_reward_claim", Fate::replyLost);
    EXPECT_TRUE(await(WelcomeRewardService::claim()));
    EXPECT_EQ(coins(), before + offer.coins);
    EXPECT_TRUE(VipSubscriptionService::isActive());

    // With no server to ask, the answer is no instead of an error.
    server.setReachable(false);
    EXPECT_FALSE(await(WelcomeRewardService::isEligible()));
}

TEST_F(PlayerData, WelcomePackSetsCoinsAndAsButNotCups)
{
    server.control("account", {{"as", 7}, {"cups", 12}});
    ASSERT_TRUE(await(PlayerStateRepository::syncAndApply()));
    // The as amount is missing and becomes 0 instead of staying at 7, 900.8 is cut to 900, and the
    // 40 cups are ignored in favour of the 12 already there.
    server.answerRpc("welcome_reward_claim", jsonOf(R"({"ok":true, "balances":{"coins":900.8, "cups":40}})"));

    EXPECT_TRUE(await(WelcomeRewardService::claim()));
    EXPECT_EQ(coins(), 900);
    EXPECT_EQ(UserAsService::balance().value(), 0);
    EXPECT_EQ(UserCupService::balance().value(), 12);
}

TEST_F(PlayerData, DailyRewardCountsDownAfterItsClaim)
{
    // A reference to the live state, so later lines see it change without fetching it again.
    const auto& daily = FreeRewardService::state(FreeRewardKind::daily).value();
    const auto before = coins();
    ASSERT_TRUE(daily.available);
    EXPECT_EQ(*await(FreeRewardService::claim(FreeRewardKind::daily)), daily.coins);
    EXPECT_EQ(coins(), before + daily.coins);

    // A copy, unlike daily itself, so it keeps the wait from before the 30 seconds.
    const auto wait = daily.wait;
    testClock().advance(30s);
    EXPECT_EQ(daily.wait, wait - 30s);
    EXPECT_FALSE(await(FreeRewardService::claim(FreeRewardKind::daily)));
    // Moves the date a day on; the second that follows lets the countdown notice it.
    testClock().setNow(Clock::now().addDays(1));
    testClock().advance(1s);
    EXPECT_TRUE(daily.available);
}

TEST_F(PlayerData, OwnSlotTakesTheLocalProfileAndKeepsTheServersFigures)
{
    const MatchingSlots matched{{.role = MatchingPlayerRole::you, .name = "stale", .level = 7}, {.name = "rival"}};
    const auto shown = LocalUserProfile::applyToMatchingSlots(matched);
    // In the own slot the local name replaces "stale" and the coins are filled in, but the level
    // stays at the 7 that came with the match.
    EXPECT_EQ(shown[0].name, "بازیکن");
    EXPECT_EQ(shown[0].level, 7);
    EXPECT_EQ(shown[0].coins, coins());
    EXPECT_EQ(shown[1], matched[1]);
}
