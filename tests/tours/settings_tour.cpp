/*
 * Walks through the settings page and its dialogs, then shoots the account prompt and two
 * profiles. The settings test closes each dialog before it opens the next, because the following
 * click needs the page underneath. The profile viewer is fed with data built in the test, where
 * the user id alone comes from a server player.
 */
#include "server/test_player.h"
#include "services/account/player_state_repository.h"
#include "services/navigation/navigator.h"
#include "services/profile/profile_viewer_data.h"
#include "services/unions/union_data.h"
#include "tours/tour.h"
#include "widgets/page/home_menu.h"

TEST_P(Tour, Settings)
{
    rig.startSignedIn();
    // Maps a deck to the end of its subscription; both dates lie far ahead, so the decks count as
    // held.
    const QJsonObject held{{"card-deck-lapis", "2099-01-01T00:00:00Z"}, {"card-deck-crimson", "2099-01-01T00:00:00Z"}};
    rig.server().control("entitlements", {{"deck_subscriptions", held}});
    await(PlayerStateRepository::syncAndApply());
    HomeMenu().openSettings();
    rig.item("settings");
    rig.settle();
    rig.shoot("settings");
    rig.click("windows");
    rig.shoot("settings-community");
    // Without a browser the address stays at the bottom a while; the dialogs are shot without it.
    rig.wait(5s);

    rig.click("cardDecks");
    rig.click("card-deck-crimson");
    rig.shoot("card-decks");
    rig.click("closeDecks");

    rig.click("linkUsername");
    rig.shoot("link-username");
    // Nothing has been typed, which is what brings up the errors.
    rig.click("submit");
    rig.shoot("link-username-errors");
    rig.click("back");

    rig.click("linkPhone");
    rig.click("mobileNumber");
    rig.type("09121234567");
    rig.shoot("link-phone");
    rig.click("submit");
    rig.item("smsCode");
    rig.shoot("link-phone-code");
    // Two steps are open, the number and the code, so it takes two backs to reach the settings
    // page.
    rig.click("back");
    rig.click("back");

    rig.click("signOut");
    rig.shoot("sign-out");
    rig.click("no");

    rig.click("deleteAccount");
    rig.click("confirmation");
    rig.type("remove");
    rig.click("confirmDeletion");
    rig.shoot("delete-account");
    rig.click("cancel");
}

TEST_P(Tour, SecureAccount)
{
    rig.startSignedIn();
    Navigator::push(Routes::secureAccountDialog);
    rig.item("registerPhone");
    rig.settle();
    rig.shoot("secure-account");
    rig.click("later");
}

TEST_P(Tour, Profile)
{
    rig.startSignedIn({{"cups", 1'250}});
    rig.click("menu-profile");
    rig.item("profile");
    rig.settle();
    rig.shoot("profile");
    rig.click("editName");
    rig.shoot("profile-name");
    rig.click("cancelName");

    TestPlayer bita(rig.server(), "Bita");
    ProfileViewerData data{.seed = {.userId = bita.userId(), .displayName = "Bita", .level = 3}};
    data.seed.playerUnion = ProfileUnion{.id = "u1", .name = "Royal Flush"};
    // The viewer owns the union and the profile is a member's, the case in which the role-admin
    // item is looked for below.
    data.admin = UnionAdminAccess{.currentRole = UnionAdminAccessOption::member, .viewerIsOwner = true};
    Navigator::push(Routes::profileViewer, data);
    rig.item("role-admin");
    rig.settle();
    rig.shoot("profile-viewer");
}
