/*
 * Drives the profile pages against the development server: changing the avatar and the name on the
 * player's own page, and looking at others in the profile viewer. A test signs in with the balance
 * it needs, acts through the screen, and compares what the client shows with what the server
 * stored. The viewer opens from seed data and adds the rest when the server answers, or offers a
 * retry when it cannot.
 */
#include "rig/view_rig.h"
#include "server/test_player.h"
#include "services/locale/locale_service.h"
#include "services/navigation/navigator.h"
#include "services/profile/profile_viewer_data.h"
#include "services/profile/user_profile_service.h"
#include "services/toast/app_top_toast.h"
#include "services/unions/union_service.h"

namespace {

class Profile : public testing::Test {
protected:
    Profile() { LocaleService::setLocale(Language::en); }

    void openViewer(const ProfileViewerData& data)
    {
        Navigator::push(Routes::profileViewer, data);
        rig.item("profileViewer");
        rig.settle();
    }

    // Needs the name editor to be open already. Selecting all first makes the typed text replace
    // the current name; otherwise it would be added to it.
    void typeName(const QString& name)
    {
        rig.click("nameInput");
        rig.press(Qt::Key_A, Qt::ControlModifier);
        rig.type(name);
        rig.click("saveName");
    }

    QString nameOnServer() { return rig.server().control("account")["display_name"].toString(); }

    ViewRig rig;
};

} // namespace

TEST_F(Profile, AnOwnedAvatarIsWornAndAnotherLeadsToTheShop)
{
    rig.startSignedIn();
    rig.click("menu-profile");
    rig.click("avatar-woman");
    // The client is checked without a wait and the server with one, since the avatar changes
    // locally before the server has confirmed it.
    EXPECT_EQ(UserProfileService::avatarAsset().value(), "assets/images/profiles/profile_woman.png");
    EXPECT_TRUE(rig.waitUntil([&] { return rig.server().control("account")["avatar_id"] == "avatar-woman"; }));

    rig.click("avatar-3");
    // An avatar the player does not own must leave the worn one as it was; the tap leads to the
    // shop instead.
    EXPECT_EQ(UserProfileService::avatarAsset().value(), "assets/images/profiles/profile_woman.png");
    EXPECT_TRUE(rig.waitUntil([] { return Navigator::isShowing(Routes::shop.name); }));
}

TEST_F(Profile, ANameChangeIsFreeTwiceAndThenCostsAs)
{
    rig.startSignedIn({{"as", 0}});
    rig.click("menu-profile");
    // Persian is set for a moment to check that the count uses Persian digits. English has to
    // return before the texts below are compared.
    LocaleService::setLocale(Language::fa);
    rig.click("editName");
    EXPECT_TRUE(rig.showsText("۲ تغییر رایگان"));
    rig.click("cancelName");
    LocaleService::setLocale(Language::en);
    for (const QString name : {"Kaveh", "Rostam"}) {
        rig.click("editName");
        typeName(name);
        // Waiting for the server matters here: the second change must start after the first has
        // been counted, so that both free changes are used up.
        EXPECT_TRUE(rig.waitUntil([&] { return nameOnServer() == name; }));
    }
    EXPECT_TRUE(rig.showsText("Rostam"));

    rig.click("editName");
    EXPECT_TRUE(rig.showsText("Each change of name costs 5 As."));
    // The third change costs 5 As and the balance is 0, so it is refused, and the earlier name
    // must stand on the server and on the client alike.
    typeName("Sohrab2");
    EXPECT_TRUE(rig.waitUntil([&] { return rig.showsText("You don't have enough As to change your name."); }));
    EXPECT_EQ(nameOnServer(), "Rostam");
    EXPECT_EQ(UserProfileService::displayName().value(), "Rostam");
}

TEST_F(Profile, TheViewerShowsNoIdOrFiguresUntilTheServerGivesThem)
{
    rig.startSignedIn();
    TestPlayer bita(rig.server(), "Bita");
    // Holds the answer back for two seconds, so the checks that follow see the page with its seed
    // alone. The seed carries a user id, yet the page must not show one before the server has
    // confirmed the player.
    rig.server().setLatency(2s);
    Navigator::push(Routes::profileViewer, {.seed = {.userId = bita.userId(), .displayName = "Bita", .cups = 9}});
    rig.item("profileViewer");
    EXPECT_FALSE(rig.showsText("ID: "));
    EXPECT_FALSE(rig.showsText("Koots made"));
    rig.server().setLatency(10ms);
    EXPECT_TRUE(rig.waitUntil([&] { return rig.showsText("Koots made"); }));
    EXPECT_TRUE(rig.showsText("ID: "));
    EXPECT_TRUE(rig.find("hallOfFame"));

    // An id that the server does not know ends in a retry button, without figures.
    openViewer({.seed = {.userId = "no-such-player", .displayName = "Ghost"}});
    EXPECT_TRUE(rig.item("retry").isVisible());
    EXPECT_FALSE(rig.showsText("Koots made"));

    // With no user id there is nobody to ask about, so neither the hall of fame nor a retry is
    // offered.
    openViewer({.seed = {.displayName = "Bot"}});
    EXPECT_FALSE(rig.find("hallOfFame"));
    EXPECT_FALSE(rig.find("retry"));
}

TEST_F(Profile, AnOwnerGivesAMemberAnotherRoleAndThenRemovesThem)
{
    rig.startSignedIn({{"coins", 80'000}});
    ASSERT_TRUE(await(UnionService::create({.name = "Royal Flush", .flagId = "union-flag-3"})).ok());
    const auto unionId = UnionService::snapshot().value().myUnion->unionId;
    TestPlayer bita(rig.server(), "Bita");
    bita.rpc("union_join", {{"union_id", unionId}});

    ProfileViewerData data{.seed = {.userId = bita.userId(), .displayName = "Bita"}};
    // The viewer takes the rights from this data, so the test states them itself. The button for
    // the current role is disabled, and after the change the disabled button must be the one for
    // the new role.
    data.admin = UnionAdminAccess{.currentRole = UnionAdminAccessOption::member, .viewerIsOwner = true};
    openViewer(data);
    EXPECT_FALSE(rig.item("role-member").isEnabled());
    rig.click("role-admin");
    EXPECT_TRUE(rig.waitUntil([&] { return rig.showsText("The member's role has been changed."); }));
    EXPECT_FALSE(rig.item("role-admin").isEnabled());

    const auto& members = UnionService::snapshot().value().myUnion->members;
    const auto member = std::ranges::find(members, bita.userId(), &UnionMemberEntry::userId);
    // An assertion, because the next check reads through the iterator and must not do so at the
    // end of the list.
    ASSERT_NE(member, members.end());
    EXPECT_EQ(member->role, UnionAdminAccessOption::admin);

    rig.click("role-remove");
    EXPECT_TRUE(rig.waitUntil([&] { return rig.showsText("The member has been removed from the union."); }));
    EXPECT_EQ(AppTopToast::current().value()->options.icon, ToastIcon::memberRemoved);
    EXPECT_TRUE(rig.waitUntil([&] { return !rig.find("profileViewer"); }));
    const auto& left = UnionService::snapshot().value().myUnion->members;
    EXPECT_EQ(std::ranges::find(left, bita.userId(), &UnionMemberEntry::userId), left.end());
}
