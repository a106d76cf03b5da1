/*
 * Covers the way into the game: the splash, signing in and up, a guest's first arrival, the
 * greetings and the home screen. The tests differ mainly in how they start: with access denied, at
 * the sign-in page or with a filled account.
 */
#include "services/account/player_state_repository.h"
#include "tours/tour.h"

TEST_P(Tour, Splash)
{
    // Set before the start, so that the denial is already in place when the client comes up.
    rig.server().control("access", {{"decision", "denied"}});
    rig.start();
    rig.item("splash");
    rig.shoot("splash");
}

TEST_P(Tour, SignIn)
{
    rig.startAtSignIn();
    rig.item("signUp");
    rig.shoot("sign-in");
    rig.click("signUp");
    rig.click("submit");
    rig.shoot("sign-up");
    rig.click("back");

    rig.click("recover");
    rig.type("nobody");
    rig.click("password");
    rig.type("wrong-password");
    rig.click("submit");
    rig.shoot("recover");
    rig.click("forgotPassword");
    rig.shoot("recover-phone");
}

TEST_P(Tour, FirstArrival)
{
    rig.startAtSignIn();
    rig.click("playAsGuest");
    rig.click("avatar-woman");
    rig.shoot("profile-setup");
    rig.click("displayName");
    rig.type("Shirin");
    rig.click("confirm");
    rig.wait(7s);
    rig.shoot("home-guide");
}

TEST_P(Tour, Greetings)
{
    rig.startAtSignIn();
    rig.click("playAsGuest");
    rig.item("displayName");
    rig.server().control("skip_tutorial");
    // Awaited so that the client knows of the skipped tutorial before the name is confirmed.
    await(PlayerStateRepository::syncAndApply());
    rig.type("Shirin");
    rig.click("confirm");
    rig.item("later");
    rig.shoot("welcome");
    rig.click("later");
    // Escape is pressed only if the gift is not there yet once the welcome is put off.
    if (!rig.find("claimGift"))
        rig.press(Qt::Key_Escape);
    rig.item("claimGift");
    rig.shoot("welcome-pack");
}

TEST_P(Tour, Home)
{
    rig.startSignedIn({{"coins", 125'000}, {"as", 42}, {"cups", 870}, {"level", 12}});
    rig.wait(6s);
    rig.shoot("home");
    rig.resize({720, 1100});
    rig.shoot("home-portrait");
}
