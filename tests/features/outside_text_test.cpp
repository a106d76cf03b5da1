/*
 * Feeds the screens names, descriptions and messages that carry bidirectional controls or piles of
 * combining marks, and checks what is displayed. Most texts come as prepared answers to a
 * procedure, set before the page that asks for them is opened; the profile's name belongs to a
 * second player on the server. Each test looks for the readable letters as well as the absence of
 * the controls, since a screen that showed nothing would pass the second check alone. The whole
 * suite runs once in fa and once in en.
 */
#include "core/text/outside_text.h"
#include "rig/view_rig.h"
#include "server/test_player.h"
#include "services/locale/locale_service.h"
#include "services/navigation/navigator.h"
#include "services/profile/profile_viewer_data.h"

namespace {

// U+202E, the right-to-left override, is left open here, so unfiltered it would also turn the text
// after it.
const QString overridden = QString(QChar(0x202E)) + "evil";
// A left-to-right override, U+202D, properly closed by U+202C: a balanced pair has to go as well.
const QString embedded = QString(QChar(0x202D)) + "rats" + QChar(0x202C);

// Texts that others wrote, with the controls that would turn them around, seen through the screens in an interface
// that runs either way.
class OutsideTextOnScreens : public testing::TestWithParam<Language> {
protected:
    OutsideTextOnScreens()
    {
        LocaleService::setLocale(GetParam());
        rig.startSignedIn();
    }

    // An embedding or override that survived, anywhere on the screen.
    bool showsAControl()
    {
        // The range holds the two embeddings, the pop that closes them and the two overrides,
        // U+202A to U+202E.
        for (char16_t control = 0x202A; control <= 0x202E; ++control) {
            if (rig.showsText(QString(QChar(control))))
                return true;
        }
        return false;
    }

    ViewRig rig;
};

} // namespace

TEST_P(OutsideTextOnScreens, AUnionAndItsDescriptionReadAsWritten)
{
    // The local server refuses such a name, so the union comes as a server that kept one would send it.
    const QJsonObject found{{"union_id", "u-evil"},
                            {"name", overridden},
                            {"description", embedded},
                            {"flag_id", "union-flag-1"},
                            {"logo_id", "union-flag-1"},
                            {"rank", 1},
                            {"score", 900},
                            {"member_count", 1}};
    rig.server().answerRpc("union_search", {{"entries", QJsonArray{found}}});
    // The details repeat the fields of the search entry and add the members, so list and page
    // speak of the same union.
    auto details = found;
    details["members"] =
        QJsonArray{QJsonObject{{"user_id", "u-mallory"}, {"name", "Mallory"}, {"rank", 1}, {"access_role", "owner"}}};
    rig.server().answerRpc("union_get", details);
    rig.click("menu-union");
    rig.click("myUnion");
    rig.click("unionQuery");
    rig.type("evil");
    rig.settle();
    ASSERT_EQ(rig.findAll("unionRow").size(), 1);
    EXPECT_TRUE(rig.showsText("evil"));
    rig.click("unionRow");
    rig.settle();
    EXPECT_TRUE(rig.showsText("evil"));
    // The description is checked on the union's own page, after the row has been opened.
    EXPECT_TRUE(rig.showsText("rats"));
    EXPECT_FALSE(showsAControl());
}

TEST_P(OutsideTextOnScreens, MarksPiledOnALetterStayWithinTheirRow)
{
    // Appends combining acute accents, which all stack on the last letter: piled("Z", 127) is 128
    // characters but looks like one very tall letter.
    const auto piled = [](const QString& letter, qsizetype marks) { return letter + QString(marks, QChar(0x0301)); };
    const QJsonObject tower{{"union_id", "u-tower"}, {"name", piled("Z", 127)}, {"rank", 1}, {"score", 900}};
    const QJsonObject plain{{"union_id", "u-plain"}, {"name", "Plain"}, {"rank", 2}, {"score", 800}};
    rig.server().answerRpc("union_top", {{"entries", QJsonArray{tower, plain}}});
    rig.server().answerRpc(
        "union_get",
        {{"union_id", "u-tower"},
         {"name", piled("Z", 127)},
         {"member_count", 1},
         {"members",
          QJsonArray{QJsonObject{
              {"user_id", "u-bita"}, {"name", piled("Bita", 23)}, {"rank", 1}, {"access_role", "owner"}}}}});
    rig.click("menu-union");
    rig.item("unionRow");
    rig.settle();
    const auto kept = OutsideText::mostMarksOnALetter;
    EXPECT_TRUE(rig.showsText(piled("Z", kept)));
    // Needed beside the line above, because a longer pile contains the shorter one: only both
    // together show that exactly the allowed number is left.
    EXPECT_FALSE(rig.showsText(piled("Z", kept + 1)));

    rig.click(*rig.findAll("unionRow").first());
    // The member's name arrives with the union_get answer, so it is waited for. Its 23 marks sit
    // on the last letter of a longer word, and the same limit holds there.
    ASSERT_TRUE(rig.waitUntil([&] { return rig.showsText(piled("Bita", kept)); }));
    EXPECT_FALSE(rig.showsText(piled("Bita", kept + 1)));
    EXPECT_FALSE(rig.showsText(piled("Z", kept + 1)));
}

TEST_P(OutsideTextOnScreens, AProfileAndItsHallReadAsWritten)
{
    TestPlayer mallory(rig.server(), overridden);
    // The seed carries a harmless name, so evil can appear only once the profile itself has come
    // from the server.
    Navigator::push(Routes::profileViewer, {.seed = {.userId = mallory.userId(), .displayName = "Mallory"}});
    rig.item("profileViewer");
    ASSERT_TRUE(rig.waitUntil([&] { return rig.showsText("evil"); }));
    EXPECT_FALSE(showsAControl());

    rig.click("hallOfFame");
    rig.item("hallOfFame");
    rig.settle();
    EXPECT_TRUE(rig.showsText("evil"));
    EXPECT_FALSE(showsAControl());
}

TEST_P(OutsideTextOnScreens, ATicketAndItsAnswerReadAsWritten)
{
    // The subject is the same in both languages, so the overridden text is shown whichever one the
    // test runs in.
    const QJsonObject ticket{
        {"id", "t1"},
        {"subject_fa", overridden},
        {"subject_en", overridden},
        {"status", "answered"},
        {"updated_at", "2026-01-01T10:00:00Z"},
        {"unread_user", 1},
        {"messages",
         QJsonArray{QJsonObject{{"sender", "user"}, {"body", "help"}, {"at", "2026-01-01T09:00:00Z"}},
                    QJsonObject{{"sender", "support"}, {"body", embedded}, {"at", "2026-01-01T10:00:00Z"}}}},
    };
    rig.server().answerRpc("support_ticket_list", {{"tickets", QJsonArray{ticket}}, {"unread_total", 1}});
    rig.server().answerRpc("support_ticket_get", {{"ticket", ticket}});
    Navigator::push(Routes::support);
    rig.click("conversations");
    rig.item("conversation");
    EXPECT_TRUE(rig.showsText("evil"));
    EXPECT_FALSE(showsAControl());

    rig.click("conversation");
    rig.settle();
    // The support answer is read in the opened conversation, which is where its body with the
    // embedded text gets checked.
    EXPECT_TRUE(rig.showsText("rats"));
    EXPECT_FALSE(showsAControl());
}

// The lambda names the two runs fa and en, so a failure tells the direction of the interface.
INSTANTIATE_TEST_SUITE_P(BothDirections, OutsideTextOnScreens, testing::Values(Language::fa, Language::en),
                         [](const auto& language) { return language.param == Language::fa ? "fa" : "en"; });
