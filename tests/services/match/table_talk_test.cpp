/*
 * Drives the chat and gifts of a running match by pushing server events, then reads the table
 * state or the answers that the controller gives. The fixture starts each test in the playing
 * phase with the local player in seat 0, which makes seat 2 the partner. A pushed event counts
 * only after time has passed, through hear, pass or await.
 */
#include "hokm/chat/hokm_quick_messages.h"
#include "services/match/moves/hokm_recent_quick_messages.h"
#include "services/match/moves/table_chat.h"
#include "services/match/moves/table_gifts.h"
#include "services/match/scripted_match.h"

using enum HokmSeat;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

class TableTalk : public ScriptedMatch {
protected:
    void SetUp() override
    {
        ScriptedMatch::SetUp();
        // Four finished tricks leave nine of thirteen cards, so the view is consistent.
        start({.phase = "playing", .turn = 1, .cards = 9, .tricks = {2, 2}});
    }

    void hear(int seat, const QString& messageId)
    {
        push(MatchOpcode::tableChat, {{"kind", "quick_message"}, {"seat", seat}, {"message_id", messageId}});
        pass(0ms);
    }
};

} // namespace

TEST_F(TableTalk, ASeatHasOneBubbleForFiveSeconds)
{
    push(MatchOpcode::tableChat, {{"kind", "emoji"}, {"seat", 2}, {"emoji_id", "emoji_20"}});
    pass(2s);
    EXPECT_EQ(state().talk.seatEmojiMessages[partner], "assets/images/emoji_image/emoji_20.png");
    // Arrives two seconds into the emoji's time and takes its place. The five seconds count anew
    // from here: the text still shows after 4999 ms and is gone at 5000 ms.
    hear(2, "general_salam");
    // Dismissing the emoji that was already replaced must leave the newer message alone.
    controller->chat().dismissEmoji(partner);
    pass(4999ms);
    EXPECT_EQ(state().talk.seatEmojiMessages[partner], "");
    EXPECT_EQ(state().talk.seatQuickMessages[partner], "general_salam");
    pass(1ms);
    EXPECT_EQ(state().talk.seatQuickMessages[partner], "");
}

TEST_F(TableTalk, PremiumMessagesNeedAnUnlockAndAreNotRememberedBeyondTheMatch)
{
    EXPECT_EQ(controller->chat().sendQuickMessage("taunt_ha_ha"), HokmChatSendResult::unlockRequired);
    // No answer is pushed for this request, so it has to end in false by itself.
    EXPECT_FALSE(await(controller->chat().unlockPremiumMessages()));

    const auto refused = controller->chat().unlockPremiumMessages();
    // Read without awaiting: while the first unlock is pending, a second one is already refused
    // when the call returns.
    EXPECT_FALSE(controller->chat().unlockEmoji().result());
    push(MatchOpcode::matchError, {{"error", "insufficient_coins"}});
    EXPECT_FALSE(await(refused, 1s));

    const auto granted = controller->chat().unlockPremiumMessages();
    push(MatchOpcode::tableChat, {{"kind", "chat_unlock"}, {"premium_messages_unlocked", true}});
    EXPECT_TRUE(await(granted));
    EXPECT_EQ(controller->chat().sendQuickMessage("taunt_ha_ha"), HokmChatSendResult::sent);

    // Seat 0 is the player, so both count as recently used. The match lists the newest first,
    // premium or not, while the stored list leaves the premium one out.
    hear(0, "general_salam");
    hear(0, "taunt_ha_ha");
    EXPECT_THAT(state().talk.recentQuickMessageIds, ElementsAre("taunt_ha_ha", "general_salam"));
    EXPECT_THAT(HokmRecentQuickMessages::load(), ElementsAre("general_salam"));

    // Thirteen messages are one more than the stored list keeps.
    for (const auto& message : HokmQuickMessagesData::all().first(13))
        hear(0, message.id);
    EXPECT_THAT(HokmRecentQuickMessages::load(), SizeIs(12));
}

TEST_F(TableTalk, EveryGiftFliesAndEveryRefusalIsTold)
{
    int flights = 0;
    int refusals = 0;
    watch(controller->gifts().sentByOther(), [&](const HokmGiftEvent&) { ++flights; });
    watch(controller->gifts().refused(), [&](GiftRefusal) { ++refusals; });
    // The two equal roses from seat 1 are two flights, not one. The third is the player's own, so
    // it raises sentCount instead.
    for (const int from : {1, 1, 0}) {
        push(MatchOpcode::gift, {{"kind", "gift"}, {"gift_id", "rose"}, {"from_seat", from}, {"to_seat", 2}});
        push(MatchOpcode::matchError, {{"error", "gift_limit_match"}});
    }
    pass(650ms);
    EXPECT_EQ(flights, 2);
    EXPECT_EQ(refusals, 3);
    EXPECT_EQ(controller->gifts().sentCount(), 1);
    EXPECT_EQ(state().talk.seatGifts[partner], "rose");
}

TEST_F(TableTalk, AGiftsRefusalIsReadFromTheServersCodeOnce)
{
    std::vector<GiftRefusal> refusals;
    watch(controller->gifts().refused(), [&](GiftRefusal refusal) { refusals.push_back(refusal); });
    for (const auto* code : {"gift_cooldown", "gift_limit_daily", "gift_limit_match", "gift_insufficient_coins",
                             "gift_not_started", "gift_unknown", "insufficient_as"})
        push(MatchOpcode::matchError, {{"error", code}});
    pass(0ms);
    using enum GiftRefusal;
    // Seven codes give six refusals: gift_cooldown shares dailyLimit with gift_limit_daily, and
    // gift_unknown becomes other.
    EXPECT_THAT(refusals, ElementsAre(dailyLimit, dailyLimit, matchLimit, notEnoughCoins, notStarted, other))
        << "an error that is not a gift's is no refusal of one";
}
