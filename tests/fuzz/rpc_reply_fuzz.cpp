// The body of a reply to a remote procedure call, read as every record that such replies become, and applied as a
// player synchronisation.
#include "fuzz/fuzz_environment.h"
#include "services/account/player_state_repository.h"
#include "services/backend/nakama_api.h"
#include "services/backend/nakama_session.h"
#include "services/backend/server_message.h"
#include "services/game/active_match_snapshot.h"
#include "services/hall_of_fame/hall_of_fame_cup.h"
#include "services/match/gift_quota.h"
#include "services/matchmaking/matchmaking_queue_result.h"
#include "services/profile/social_repository.h"
#include "services/profile/user_level_service.h"
#include "services/ranking/ranking_pending_service.h"
#include "services/ranking/ranking_snapshot.h"
#include "services/shop/shop_item.h"
#include "services/support/support_records.h"
#include "services/tables/exclusive_table_listing.h"
#include "services/unions/union_data.h"
#include "services/wallet/wallet_inbox_service.h"

namespace {

// A reader may refuse a value of the wrong type, but nothing else.
template <class Read>
void readQuietly(Read read)
{
    // Any exception other than JsonError leaves the fuzz target uncaught, which libFuzzer reports
    // as a crash.
    try {
        read();
    } catch (const JsonError&) {
    }
}

// Each reader has its own readQuietly(), so a refusal ends that reader alone: a reply that
// NakamaSession rejects still reaches ServerMessage and all that follow.
void readAsEveryRecord(const Json& reply)
{
    // The one record that is applied as well as read. apply() runs only if fromJson() returned, so
    // a refused reply changes nothing here.
    readQuietly([&] { PlayerStateRepository::apply(PlayerState::fromJson(reply)); });
    readQuietly([&] { (void)NakamaSession::fromJson(reply); });
    readQuietly([&] { (void)ServerMessage::fromJson(reply); });
    readQuietly([&] { (void)MatchmakingQueueResult::fromJson(reply); });
    readQuietly([&] { (void)GiftQuota::fromJson(reply); });
    readQuietly([&] { (void)PublicProfile::fromJson(reply); });
    readQuietly([&] { (void)Progression::fromJson(reply); });
    readQuietly([&] { (void)UnionSnapshot::fromJson(reply); });
    readQuietly([&] { (void)UnionPublicDetail::fromJson(reply); });
    readQuietly([&] { (void)SupportFaq::fromJson(reply); });
    readQuietly([&] { (void)SupportTicketList::fromJson(reply); });
    readQuietly([&] { (void)SupportTicketResult::fromJson(reply); });
    for (const auto period : allRankingPeriods)
        readQuietly([&] { (void)RankingSnapshot::fromJson(period, reply); });
    readQuietly([&] { (void)PrivateTableTerms::fromJson(reply, "table_id"); });
    // This reader takes text, so the parsed reply is encoded as JSON again first.
    readQuietly([&] { (void)ActiveMatchSnapshot::fromJsonString(QString::fromUtf8(encodeJson(reply.raw()))); });
    // The records that come as the elements of a list.
    readQuietly([&] {
        // The outer readQuietly() covers a refusal of the list itself, the inner ones a refusal of
        // one element by one reader. If the first element fails as a ShopItem, it is still tried
        // as a ShopPersonalOffer, and the second element still gets its turn.
        for (const auto& item : reply["items"].objects()) {
            readQuietly([&] { (void)ShopItem::fromJson(item); });
            readQuietly([&] { (void)ShopPersonalOffer::fromJson(item); });
            readQuietly([&] { (void)WalletInboxItem::fromJson(item); });
            readQuietly([&] { (void)RankingPendingItem::fromJson(item); });
            readQuietly([&] { (void)HallOfFameCup::fromJson(item); });
            readQuietly([&] { (void)HallOfFamePendingItem::fromJson(item); });
            readQuietly([&] { (void)TopUnionEntry::fromJson(item); });
            readQuietly([&] { (void)SearchUnionEntry::fromJson(item); });
            readQuietly([&] { (void)UnionMemberEntry::fromJson(item); });
            readQuietly([&] { (void)ExclusiveTableListing::fromServerJson(item); });
        }
    });
}

} // namespace

// The status is fixed at 200, so the input varies only the body of a reply that HTTP counts as
// successful. A body that yields no result skips the records.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto result = NakamaApi::readRpcReply("fuzz", {.status = 200, .body = bytesOf(data, size)});
    if (result)
        readAsEveryRecord(*result);
    // Runs for refused bodies too, so work that reading or applying left on the clock does not
    // wait for the next input.
    settle();
    return 0;
}
