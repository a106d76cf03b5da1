/*
 * Calls the support and academy procedures as two players of one server and checks what each of
 * them is told. Staff answers come in through the staff_reply control, sent by a player or by the
 * server itself. Waiting is done by moving the test clock, so the order of advances and calls
 * decides the seconds that are expected.
 */
#include "devserver/table_fixture.h"

using HelpDeskServer = TableFixture;

TEST_F(HelpDeskServer, OneMessageADayUntilStaffAnswerAndEachSeesOnlyTheirOwn)
{
    const Json first = ali.rpc("support_ticket_create", {{"tag", "payment"}, {"body", "Where are my coins?"}});
    const auto ticketId = first["ticket"]["id"].text();
    EXPECT_EQ(first["cooldown"]["blocked"].valueOr(false), true);
    EXPECT_NEAR(first["cooldown"]["remaining_sec"].valueOr(0), 24 * 3600, 1);

    // The same text sent again by a client whose reply was lost is the same message.
    EXPECT_EQ(ali.refusalOf("support_ticket_create", {{"tag", "payment"}, {"body", "Where are my coins?"}}), "");
    // Two of the 24 hours pass here, so 22 * 3600 = 79,200 seconds must remain. The refusal
    // carries them as its last word, which section(' ', -1) takes.
    testClock().advance(2h);
    const auto refusal = ali.refusalOf("support_ticket_reply", {{"ticket_id", ticketId}, {"body", "Hello?"}});
    ASSERT_TRUE(refusal.startsWith("support cooldown active: ")) << refusal.toStdString();
    EXPECT_NEAR(refusal.section(' ', -1).toInt(), 22 * 3600, 1);

    EXPECT_EQ(Json(bita.rpc("support_ticket_list"))["tickets"].items().size(), 0);
    EXPECT_EQ(bita.refusalOf("support_ticket_get", {{"ticket_id", ticketId}}), "ticket not found");
    EXPECT_EQ(bita.refusalOf("support_ticket_reply", {{"ticket_id", ticketId}, {"body", "Mine now"}}),
              "ticket not found");
    EXPECT_EQ(bita.refusalOf("support_ticket_create", {{"body", "My own question"}}), "");

    ali.control("staff_reply", {{"body", "They are in your inbox."}});
    const Json list = ali.rpc("support_ticket_list");
    EXPECT_EQ(list["unread_total"].valueOr(0), 1);
    EXPECT_EQ(list["cooldown"]["blocked"].valueOr(true), false);
    const Json answered = ali.rpc("support_ticket_reply", {{"ticket_id", ticketId}, {"body", "Thanks!"}});
    const auto messages = answered["ticket"]["messages"].items();
    // The question, the staff's answer and the thanks make three. Neither the question sent twice
    // nor the refused reply has added one.
    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages[1]["sender"].text(), "support");
    EXPECT_EQ(answered["ticket"]["status"].text(), "waiting");
}

TEST_F(HelpDeskServer, TheAcademyRewardIsGrantedOnceForTheWholeCourse)
{
    EXPECT_EQ(ali.refusalOf("academy_reward_claim", {{"lesson_count", 12}}), "lessons incomplete");
    // A refused claim must leave the reward unclaimed, or the full course could not be claimed
    // after it.
    EXPECT_EQ(ali.rpc("academy_reward_get")["claimed"], false);
    EXPECT_EQ(ali.rpc("academy_reward_claim", {{"lesson_count", 13}})["xp"], 325);
    EXPECT_EQ(ali.refusalOf("academy_reward_claim", {{"lesson_count", 13}}), "already claimed");
    EXPECT_EQ(ali.rpc("academy_reward_get")["claimed"], true);
    EXPECT_EQ(bita.rpc("academy_reward_get")["claimed"], false);
}

TEST_F(HelpDeskServer, StaffAnswerTheTicketThatWaitsWhoeverAskedTheServerLast)
{
    const auto waiting =
        Json(ali.rpc("support_ticket_create", {{"body", "Where are my coins?"}}))["ticket"]["id"].text();
    // This makes bita the last to call, yet a reply without a ticket_id must still reach ali,
    // whose ticket is the one waiting.
    bita.rpc("support_ticket_list");
    server.control("staff_reply", {{"body", "In your inbox."}});
    EXPECT_EQ(Json(ali.rpc("support_ticket_list"))["unread_total"].valueOr(0), 1);

    const auto answered = Json(bita.rpc("support_ticket_create", {{"body", "And mine?"}}))["ticket"]["id"].text();
    ali.rpc("support_ticket_list");
    server.control("staff_reply", {{"ticket_id", answered}, {"body", "Coming."}});
    EXPECT_EQ(Json(bita.rpc("support_ticket_get", {{"ticket_id", answered}}))["ticket"]["status"].text(), "answered");
    // Two messages are the question and the first answer, so the reply that named the other ticket
    // has not come here.
    EXPECT_EQ(Json(ali.rpc("support_ticket_get", {{"ticket_id", waiting}}))["ticket"]["messages"].items().size(), 2);
}
