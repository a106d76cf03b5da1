/*
 * Sends the hakem's trump repeatedly until the table's state closes the choice or the sends run
 * out. choose() starts a single deliver() loop, and m_chosen both marks that loop as running and
 * holds the suit it sends, so a second choice only swaps the suit.
 */
#include "services/match/moves/trump_choice.h"

#include "core/async/waiting.h"
#include "services/backend/nakama_websocket_service.h"
#include "services/backend/unstable_link_service.h"

namespace {

constexpr int maxSends = 14;
// By then the socket is suspect, even if it looks open.
constexpr int sendOnNewSocket = 3;
constexpr auto firstResendDelay = 900ms;
constexpr auto laterResendDelay = 1100ms;

} // namespace

TrumpChoice::TrumpChoice(const MatchTable& table, const MatchChannel& channel)
    : m_table(table)
    , m_channel(channel)
{
}

bool TrumpChoice::isOpen() const
{
    return !m_table.isStopped() && m_table.state().canChooseTrump() && m_table.lastView().hakemSeat;
}

void TrumpChoice::choose(CardSuit suit)
{
    if (!isOpen())
        return;
    const bool isDelivering = m_chosen.value().has_value();
    m_chosen.set(suit);
    if (!isDelivering)
        deliver();
}

void TrumpChoice::slamTable() const
{
    if (m_table.state().canSlamTable())
        m_channel.send(MatchOpcode::slamTable);
}

Task<> TrumpChoice::deliver()
{
    Subscription weakLinkBanner;
    const auto showWeakLink = [&] {
        if (!weakLinkBanner.isActive())
            weakLinkBanner = UnstableLinkService::pin();
    };

    // If the choice stays open throughout, the pauses alone add up to 900 + 13 × 1100 = 15200 ms.
    for (int send = 1; send <= maxSends && isOpen(); ++send) {
        if (send > 1)
            showWeakLink();
        // The suit is read anew for each send, so one changed during a pause goes out next.
        const QJsonObject body{{"suit", suitNames.nameOf(*m_chosen.value())}};
        const bool sent = co_await NakamaWebsocketService::deliverMatchData(
            m_channel.matchId(), MatchOpcode::chooseTrump, encodeJson(body),
            send == sendOnNewSocket ? Reconnect::force : Reconnect::ifNeeded);
        // The state may have moved on during the send, and then a failed send no longer matters.
        if (!isOpen())
            break;
        if (!sent)
            showWeakLink();
        co_await sleepFor(send == 1 ? firstResendDelay : laterResendDelay);
    }
    // From here on the next choose() starts a new loop.
    m_chosen.set(std::nullopt);
}
