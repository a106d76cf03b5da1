/*
 * Tests the settings page through taps and keys, and checks each outcome in the services and in
 * the calls that the server received. The Settings fixture signs a player in and opens the page,
 * so its tests begin with the page at rest; the reminder test starts a rig of its own because it
 * needs a flag set before sign-in. Countdowns and holds pass by waiting on the rig, while the
 * pause between two SMS codes passes by advancing the test clock. Where a test expects that
 * nothing is sent, it compares call counts or looks for an empty call list.
 */
#include "features/settings/settings_view_model.h"
#include "rig/view_rig.h"
#include "services/account/player_state_repository.h"
#include "services/audio/audio_service.h"
#include "services/auth/auth_method_service.h"
#include "services/backend/nakama_client_service.h"
#include "services/locale/locale_service.h"
#include "services/navigation/navigator.h"
#include "services/shop/selected_card_deck_service.h"

#include <QTest>

namespace {

class Settings : public testing::Test {
protected:
    Settings()
    {
        LocaleService::setLocale(Language::en);
        rig.startSignedIn();
        Navigator::openRootSection(Routes::settings);
        rig.item("settings");
        rig.settle();
    }

    // Selects the old text first, so that typing replaces it instead of adding to it.
    void fill(const QString& field, const QString& text)
    {
        rig.click(field);
        rig.press(Qt::Key_A, Qt::ControlModifier);
        rig.type(text);
    }

    // Press and release are sent apart, with the wait between them, because a click would let go
    // at once.
    void holdVersion(Milliseconds span)
    {
        const auto& version = rig.item("version");
        QTest::mousePress(&rig.window(), Qt::LeftButton, {}, centreOf(version).toPoint());
        rig.wait(span);
        QTest::mouseRelease(&rig.window(), Qt::LeftButton, {}, centreOf(version).toPoint());
        rig.settle();
    }

    // Signing out also takes back the terms.
    bool isSignedOutAtEntry()
    {
        // All three must hold: the terms alone could show while home is still open beneath or the
        // session still lives.
        return rig.find("acceptTerms") && !rig.find("home") && !NakamaClientService::hasSession();
    }

    ViewRig rig;
};

enum class Exit { signOut, deletion };

// Keeps the parameter out of Settings itself, so that the plain tests of that fixture run once and
// not once per way out.
class SettingsExit : public Settings, public testing::WithParamInterface<Exit> {};

} // namespace

TEST(SettingsVolume, ReadsInPercentWhereEachLanguagePutsTheSign)
{
    // The sign stands behind the number in English, Persian and Arabic and before it in Turkish;
    // Persian and Arabic use the Arabic percent sign, U+066A. A volume above 1 is held at 100, as
    // 1.7 shows.
    EXPECT_EQ(volumePercent(0.4, Language::en), "40%");
    EXPECT_EQ(volumePercent(1.0, Language::tr), "%100");
    EXPECT_EQ(volumePercent(1.0, Language::fa), "100\u066A");
    EXPECT_EQ(volumePercent(0.05, Language::ar), "5\u066A");
    EXPECT_EQ(volumePercent(1.7, Language::en), "100%");
}

// The page may be gone before the account is: the player must still end up signed out on the entry screens.
TEST_P(SettingsExit, EndsAtTheEntryScreensEvenWhenThePageWasLeftMeanwhile)
{
    if (GetParam() == Exit::signOut) {
        rig.click("signOut");
        rig.wait(12s);
        // Slowed only now, after the countdown, so that the reply is still a second away when
        // Escape leaves the page below.
        rig.server().setLatency(1s);
        rig.click("yes");
    } else {
        rig.click("deleteAccount");
        rig.click("confirmation");
        rig.type("confirm");
        rig.server().setLatency(1s);
        rig.click("confirmDeletion");
    }
    rig.press(Qt::Key_Escape);
    rig.item("home");

    EXPECT_TRUE(rig.waitUntil([&] { return isSignedOutAtEntry(); }));
    EXPECT_EQ(AuthMethodService::method().value(), AuthMethod::none);
}

INSTANTIATE_TEST_SUITE_P(, SettingsExit, testing::Values(Exit::signOut, Exit::deletion));

// Home reminds a player without a mobile number once a run, and the reminder leads to linking one.
TEST(SecureAccountReminder, ComesOnceARunAndLeadsToLinkingANumber)
{
    LocaleService::setLocale(Language::en);
    ViewRig rig;
    // Must be set before the start, since the reminder comes up with the first home screen.
    rig.keepSecureAccountReminder = true;
    rig.startSignedIn();
    EXPECT_TRUE(rig.showsText("Keep your account safe"));
    rig.click("registerPhone");
    rig.item("mobileNumber");
    rig.click("back");

    // A home screen of its own runs the entry prompts again.
    Navigator::replaceAll(Routes::entry);
    rig.item("home");
    // Gives the prompts time to run; without the wait the reminder would be missing merely because
    // it had not come yet.
    rig.wait(5s);
    EXPECT_FALSE(rig.find("registerPhone"));
}

TEST_F(Settings, SignOutAnswersOnlyAfterItsCountdown)
{
    rig.click("signOut");
    EXPECT_TRUE(rig.item("unlinkedWarning").isVisible());
    EXPECT_TRUE(rig.showsText("12 seconds"));
    // Three seconds are used up before "no", yet the dialog opened next must begin at 12 again:
    // the countdown belongs to one opening.
    rig.wait(3s);
    rig.click("no");

    rig.click("signOut");
    EXPECT_TRUE(rig.showsText("12 seconds"));
    rig.wait(11s);
    // Tapped after 11 of the 12 seconds, so it must do nothing, and the session must still be
    // there.
    rig.click("yes");
    // "1 second" is also contained in "1 seconds", so the second half is what rules out the
    // plural.
    EXPECT_TRUE(rig.showsText("1 second") && !rig.showsText("1 seconds"));
    EXPECT_TRUE(NakamaClientService::hasSession());
    rig.wait(1s);
    EXPECT_TRUE(rig.showsText("0 seconds"));
    rig.click("yes");
    EXPECT_TRUE(rig.waitUntil([&] { return isSignedOutAtEntry(); }));
}

TEST_F(Settings, DeletionWantsTheWordAndARefusalKeepsThePlayer)
{
    rig.click("deleteAccount");
    rig.click("confirmation");
    // One letter too many is refused. Backspace leaves "confirm" and clears the error, and the
    // space and the digit typed next are dropped, so the field reads "CONFIRM" in capitals
    // whatever case was typed.
    rig.type("confirms");
    rig.click("confirmDeletion");
    EXPECT_TRUE(rig.showsText("You must type CONFIRM exactly."));
    rig.press(Qt::Key_Backspace);
    EXPECT_FALSE(rig.showsText("You must type CONFIRM exactly."));
    rig.type(" 7");
    EXPECT_EQ(rig.item("confirmation").property("text").toString(), "CONFIRM");

    // A reply that arrives but says no, unlike a failed call, must leave the page, the session and
    // the full opacity of the rows as they were.
    rig.server().answerRpc("account_delete", {{"ok", false}});
    rig.click("confirmDeletion");
    rig.settle();
    EXPECT_TRUE(rig.item("settings").isVisible());
    EXPECT_TRUE(NakamaClientService::hasSession());
    EXPECT_DOUBLE_EQ(rig.item("signOut").parentItem()->opacity(), 1);
    // The first call is the one checked: had the misspelt word been sent, it would stand here
    // instead.
    EXPECT_EQ(rig.server().calls("account_delete").at(0)["confirm"].toString(), "CONFIRM");
}

TEST_F(Settings, LinksAMobileNumberByItsCode)
{
    rig.click("linkPhone");
    // Typed without a tap on the field, so the dialog must open with the focus in it. The number
    // is refused before any request goes out.
    rig.type("08121234567");
    rig.click("submit");
    EXPECT_TRUE(rig.showsText("Enter a valid mobile number."));
    EXPECT_TRUE(rig.server().calls("phone_otp_request").empty());

    fill("mobileNumber", "9121234567");
    rig.click("submit");
    rig.item("smsCode");
    EXPECT_TRUE(rig.showsText("Enter the code sent to 9121234567."));
    EXPECT_EQ(rig.server().calls("phone_otp_request").at(0)["phone"].toString(), "9121234567");

    rig.type("1234");
    rig.click("submit");
    EXPECT_TRUE(rig.showsText("The verification code is incorrect."));
    // Going back and asking again at once meets the pause between two codes, not the wrong code
    // entered before.
    rig.click("back");
    rig.click("submit");
    EXPECT_TRUE(rig.showsText("A code was just sent. Please wait a moment and try again."));

    Navigator::push(Routes::linkPhoneDialog);
    fill("mobileNumber", "9121234567");
    // Moves the clock past that pause without a real minute's wait, so that the same number may be
    // sent a code again.
    testClock().advance(1min);
    rig.click("submit");
    rig.item("smsCode");
    rig.type(rig.server().lastSmsCode());
    rig.click("submit");
    EXPECT_TRUE(rig.waitUntil([] { return !AuthMethodService::linkedPhone().value().isEmpty(); }));
    rig.click("back");
    rig.settle();
    EXPECT_FALSE(rig.showsText("Keep your account safe"));
    EXPECT_TRUE(rig.showsText(AuthMethodService::linkedPhone().value()));
}

TEST_F(Settings, RegistersAUsernameForAGuest)
{
    EXPECT_TRUE(rig.showsText("signing out permanently loses this account"));
    rig.click("linkUsername");
    rig.type("ab");
    rig.click("password");
    // Nine characters long and still refused, so length is not the whole rule; "password#1" passes
    // further down.
    rig.type("password1");
    rig.click("submit");
    EXPECT_TRUE(rig.showsText("Username must start with a letter"));
    EXPECT_TRUE(rig.showsText("Password must be at least 8 characters"));
    EXPECT_TRUE(rig.server().calls("username_link").empty());

    // The space and the hyphen are dropped while typing, which leaves "Dara7x"; the page later
    // shows the registered name in small letters.
    fill("username", "Dara 7-x");
    EXPECT_EQ(rig.item("username").property("text").toString(), "Dara7x");
    fill("password", "password#1");
    rig.click("submit");
    EXPECT_TRUE(rig.waitUntil([&] { return rig.showsText("You can sign back in with your username"); }));
    EXPECT_TRUE(rig.showsText("dara7x"));
    EXPECT_FALSE(rig.find("submit"));
}

TEST_F(Settings, RowsApplyAtOnceAndTheSameLanguageSendsNothing)
{
    const auto pushes = [&] { return rig.server().calls("player_settings_update").size(); };
    const auto before = pushes();
    rig.click("language-en");
    // A push might follow the tap with a delay, so the count is compared only after two seconds.
    rig.wait(2s);
    EXPECT_EQ(pushes(), before);
    rig.click("language-fa");
    EXPECT_EQ(currentLanguage(), Language::fa);
    EXPECT_TRUE(rig.waitUntil([&] { return pushes() > before; }));
    EXPECT_EQ(rig.server().calls("player_settings_update").back()["locale"].toString(), "fa");

    rig.click("musicSwitch");
    EXPECT_FALSE(AudioService::backgroundMusicEnabled().value());
    EXPECT_FALSE(rig.item("musicVolume").property("enabled").toBool());
    // Switching the music off disables the slider but keeps the volume, so switching it on again
    // has a level to return to.
    EXPECT_DOUBLE_EQ(AudioService::backgroundMusicVolume().value(), 0.4);
    rig.click("musicSwitch");
    EXPECT_TRUE(rig.item("musicVolume").property("enabled").toBool());
}

TEST_F(Settings, TheVolumeSliderPushesOncePerStepItCrosses)
{
    const auto pushes = [&] { return rig.server().calls("player_settings_update").size(); };
    int steps = 0;
    // Counts the changes of the volume itself, to be set against the pushes that reach the server.
    const auto counting = AudioService::backgroundMusicVolume().subscribe([&] { ++steps; });
    const auto& slider = rig.item("musicVolume");
    const auto middle = centreOf(slider);
    const auto end = slider.mapToScene({slider.width(), slider.height() / 2});
    const auto before = pushes();

    // A press in the middle with two pixels of movement must change the volume once, although the
    // pointer moves on within the same step.
    rig.drag(middle, middle + QPointF(2, 0));
    rig.wait(2s);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(pushes(), before + 1);

    rig.drag(middle, end);
    rig.wait(2s);
    EXPECT_DOUBLE_EQ(AudioService::backgroundMusicVolume().value(), 1.0);
    EXPECT_LE(steps, 11);
    // Neither count was reset after the first drag, so both cover the two drags together: if the
    // second one makes 5 changes, steps is 6 and 6 pushes are due.
    EXPECT_EQ(pushes(), before + steps);
}

TEST_F(Settings, TheCreditNeedsAnUnbrokenHold)
{
    // Two holds of 14 seconds make 28 together and must not add up; a single one of 15 is enough.
    holdVersion(14s);
    holdVersion(14s);
    EXPECT_FALSE(rig.find("credit"));
    holdVersion(15s);
    EXPECT_TRUE(rig.item("credit").isVisible());
}

TEST_F(Settings, TheDeckDialogListsOnlyWhatIsHeldAndFollowsTheChoice)
{
    rig.click("cardDecks");
    EXPECT_TRUE(rig.find("card-deck-standard"));
    EXPECT_FALSE(rig.find("card-deck-lapis"));
    rig.press(Qt::Key_Escape);

    rig.server().control("entitlements",
                         {{"deck_subscriptions", QJsonObject{{"card-deck-lapis", "2099-01-01T00:00:00Z"}}}});
    // The grant exists only on the server until this sync brings it to the client, and the dialog
    // lists what the client holds.
    await(PlayerStateRepository::syncAndApply());
    rig.click("cardDecks");
    rig.click("card-deck-lapis");
    EXPECT_EQ(SelectedCardDeckService::selectedDeckId().value(), "card-deck-lapis");
    // Chosen from outside while the dialog is open, which must follow: the deck in use is the one
    // that cannot be tapped, and the other becomes free.
    SelectedCardDeckService::setSelectedDeckId("card-deck-standard");
    rig.settle();
    EXPECT_TRUE(rig.item("card-deck-lapis").isEnabled());
    EXPECT_FALSE(rig.item("card-deck-standard").isEnabled());

    rig.click("browseCards");
    EXPECT_TRUE(rig.waitUntil([] { return Navigator::isShowing(Routes::shop.name); }));
}
