#include "features/support/support_route_args.h"
#include "rig/view_rig.h"
#include "server/test_player.h"
#include "services/locale/locale_service.h"
#include "services/navigation/navigator.h"
#include "services/support/support_faq_gate.h"

namespace {

class Support : public testing::Test {
protected:
    Support() { LocaleService::setLocale(Language::en); }

    void write(const QString& text)
    {
        rig.click("message");
        rig.type(text);
        rig.click("send");
    }

    ViewRig rig;
};

} // namespace

TEST(SupportFaqGate, DropsVoiceLinesAndWhateverThatLeavesEmpty)
{
    const auto faq = SupportFaqGate::apply(SupportFaq::fromJson(*Json::parse(R"({
        "categories": [{"id": "voice", "order": 1}, {"id": "late", "order": 2}, {"id": "first"}, 7],
        "articles": [
            {"category_id": "voice", "title_fa": "a", "title_en": "a", "body_fa": "b", "body_en": "Use the Microphone"},
            {"category_id": "late", "title_fa": "a", "title_en": "a", "body_fa": "b\nچت\u200c صوتی", "body_en": "b"},
            {"category_id": "first", "title_fa": "a", "title_en": "a", "title_ar": "ميكروفون", "body_fa": "b",
             "body_en": "one\n•\ntwo\n\n\n  Mikrofon\n\nthree"}]})")));

    ASSERT_EQ(faq.categories.size(), 2);
    EXPECT_EQ(faq.categories[0].id, "first");
    EXPECT_EQ(faq.articles.at(0).body.fa, "b");
    EXPECT_EQ(faq.articles.at(1).body.en, "one\ntwo\n\nthree");
    LocaleService::setLocale(Language::ar);
    EXPECT_EQ(faq.articles.at(1).title(), "a");
}

TEST_F(Support, APlayerWaitsForTheAnswerAndReadsIt)
{
    rig.startSignedIn();
    Navigator::push(Routes::support);
    rig.click("newConversation");
    rig.server().failNext("support_ticket_create", Fate::refused);
    write("<b>help</b>");
    EXPECT_TRUE(rig.showsText("could not be sent"));
    EXPECT_EQ(rig.item("message").property("text").toString(), "<b>help</b>");

    rig.server().failNext("support_ticket_create", Fate::replyLost);
    rig.click("send");
    EXPECT_TRUE(rig.waitUntil([&] { return rig.showsText("write again in 23:59"); }));
    EXPECT_FALSE(rig.find("message"));

    rig.server().control("staff_reply", {{"body", "Here we are."}});
    rig.click("back");
    rig.item("unreadBadge");
    EXPECT_TRUE(rig.showsText("1 conversation") && !rig.showsText("1 conversations"));
    rig.click("conversations");
    rig.click("conversation");
    rig.item("message");
    EXPECT_TRUE(rig.showsText("Here we are."));

    const auto ticketId = await(SupportRepository::fetchTickets())->tickets.at(0).id;
    EXPECT_EQ(TestPlayer(rig.server(), "stranger").refusalOf("support_ticket_get", {{"ticket_id", ticketId}}),
              "ticket not found");
}

TEST_F(Support, ARefusalForCooldownCountsDownAndKeepsTheText)
{
    rig.startSignedIn();
    Navigator::push(Routes::supportChat, {});
    rig.server().refuseRpc("support_ticket_create", 429, "support cooldown active: 20");
    write("again");
    EXPECT_FALSE(rig.find("message"));
    EXPECT_EQ(rig.item("message", 21s).property("text").toString(), "again");
}

TEST_F(Support, AnUnreadableFaqIsAnErrorAndAnUnreachableOneComesFromTheStore)
{
    rig.startSignedIn();
    rig.server().answerRpc("support_faq", {{"articles", 5}});
    Navigator::push(Routes::support);
    rig.item("retry");
    rig.server().restoreRpc("support_faq");
    rig.click("retry");
    rig.item("faqCategory");

    rig.server().refuseRpc("support_faq", 503, "away");
    EXPECT_FALSE(await(SupportRepository::fetchFaq())->isEmpty());
}

TEST_F(Support, ABlockedAccountReachesSupportAndGetsInOnceItIsFreed)
{
    rig.startSignedIn({{"blocked", true}});
    rig.click("gateAction");
    write("Why?");
    EXPECT_EQ(rig.server().calls("support_ticket_create").at(0)["tag"].toString(), "account_restricted");

    rig.wait(6s);
    rig.server().control("staff_reply", {{"body", "A mistake."}, {"close", true}});
    rig.click("back");
    rig.click("gateAction");
    EXPECT_TRUE(rig.showsText("A mistake.") && rig.showsText("This conversation is closed."));

    rig.click("back");
    rig.server().control("account", {{"blocked", false}});
    rig.item("home", 12s);
}
