/*
 * Tests the ways in from the sign-in screen: registering, recovering a password by SMS, and
 * playing as a guest. The fixture opens that screen, and the two recovery tests first call
 * createAccount() and then reachNewPasswordStep(), which relies on the name and number linked by
 * the former. Failures and delays are set on the rig's server just before the tap they are meant
 * for.
 */
#include "rig/view_rig.h"
#include "services/auth/auth_method_service.h"
#include "services/auth/auth_repository.h"
#include "services/backend/nakama_client_service.h"
#include "services/navigation/navigator.h"
#include "services/profile/user_profile_service.h"

namespace {

const QString mobile = "09121234567";

class SignIn : public testing::Test {
protected:
    SignIn() { rig.startAtSignIn(); }

    void fill(const QString& field, const QString& text)
    {
        rig.click(field);
        rig.press(Qt::Key_A, Qt::ControlModifier);
        rig.type(text);
    }

    // Registers by keyboard alone, links a number and signs out again.
    void createAccount()
    {
        rig.click("signUp");
        // No field is tapped before the password is sent: the name field has the focus from the
        // start, and Return leads on from each field.
        rig.type("Sara_7");
        rig.press(Qt::Key_Return);
        rig.type("first#pass1");
        rig.press(Qt::Key_Return);
        rig.click("avatar-woman");
        fill("displayName", "  Sara ");
        rig.press(Qt::Key_Return);
        rig.item("home");

        ASSERT_EQ(await(AuthRepository::requestSmsOtp(mobile)), PhoneAuthResult::success);
        ASSERT_EQ(await(AuthRepository::linkPhone(mobile, rig.server().lastSmsCode())), PhoneAuthResult::success);
        await(AuthRepository::signOut());
        // Linking has just sent a code to this number; the clock moves on so that recovery may ask
        // for another.
        testClock().advance(5min);
        Navigator::replaceAll(Routes::entry);
        // Signing out took back the terms, so both steps come again.
        for (int step = 0; step < 2; ++step) {
            rig.click("acceptTerms");
            rig.click("proceed");
        }
    }

    void reachNewPasswordStep()
    {
        rig.click("recover");
        // Registered as "Sara_7": the name is found whatever its capitals.
        fill("username", "sara_7");
        fill("password", "wrong#pass1");
        rig.click("submit");
        rig.click("forgotPassword");
        rig.type(mobile);
        rig.click("submit");
        rig.item("smsCode");
        rig.type(rig.server().lastSmsCode());
        rig.click("submit");
        ASSERT_TRUE(rig.waitUntil([&] { return rig.showsText("sara_7 است"); }));
    }

    ViewRig rig;
};

} // namespace

TEST_F(SignIn, AForgottenPasswordIsReplacedAfterAnSmsCode)
{
    createAccount();
    reachNewPasswordStep();
    fill("password", "second#pass2");
    rig.click("submit");

    rig.item("home");
    // Entered with spaces around it, which must not be kept.
    EXPECT_EQ(UserProfileService::displayName().value(), "Sara");
    EXPECT_TRUE(UserProfileService::avatarAsset().value().contains("woman"));
}

TEST_F(SignIn, GoingBackFromTheNewPasswordStaysSignedOut)
{
    createAccount();
    reachNewPasswordStep();
    rig.click("back");
    // Time for a session that arrives late to show itself before the checks.
    rig.wait(10s);

    EXPECT_FALSE(await(AuthRepository::ensureSession()));
    EXPECT_FALSE(NakamaClientService::hasSession());
    EXPECT_FALSE(AuthMethodService::hasChosen());
}

TEST_F(SignIn, TheOtherWaysWaitWhileAGuestSignsIn)
{
    // Keeps the guest's request under way while the other button is tapped.
    rig.server().setLatency(600ms);
    rig.click("playAsGuest");
    rig.click("signUp");
    EXPECT_FALSE(rig.find("username"));

    rig.server().setLatency(10ms);
    rig.item("displayName");
    // The tap must not have been saved up either: a second screen would show here.
    EXPECT_EQ(ScreenStack::instance().openScreens().size(), 1);
}

TEST_F(SignIn, ProfileSetupCanBeTriedAgainAfterAFailure)
{
    rig.click("playAsGuest");
    // A name of spaces alone is refused on the spot, without a call to the server.
    fill("displayName", "   ");
    rig.click("confirm");
    EXPECT_TRUE(rig.find("formError"));
    EXPECT_TRUE(rig.server().calls("display_name_update").empty());

    rig.server().failNext("display_name_update", Fate::refused);
    fill("displayName", "Sara");
    rig.click("confirm");
    rig.item("formError");
    // Confirmed again without retyping, so the failure must leave the name in place and the button
    // usable.
    rig.click("confirm");
    rig.item("home");
}
