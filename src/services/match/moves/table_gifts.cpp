/*
 * Nothing changes on the table when the player sends a gift: send() only passes it to the server,
 * and the relayed message drives the rest. apply() counts and pays for the player's own gift,
 * announces one from another player to listeners, and then shows it at the receiving seat after a
 * delay. Seats are visual here but numbered by the server in messages, so both directions go
 * through the table's rotation.
 */
#include "services/match/moves/table_gifts.h"

#include "core/async/waiting.h"
#include "hokm/hokm_timings.h"
#include "services/audio/hokm_sound_service.h"
#include "services/audio/one_shot_sounds.h"
#include "services/vip/vip_subscription_service.h"
#include "services/wallet/wallet_sync_service.h"

TableGifts::TableGifts(MatchTable& table, const MatchChannel& channel)
    : m_table(table)
    , m_channel(channel)
{
}

void TableGifts::send(const QString& giftId, HokmSeat to) const
{
    if (!HokmGiftsData::byId(giftId) || to == HokmSeat::you || !m_channel.hasMatch())
        return;
    m_channel.send(MatchOpcode::gift,
                   {{"gift_id", giftId}, {"target_seat", m_table.rotation().serverSeatFromVisual(to)}});
    HokmSoundService::play(HokmSoundType::click);
}

void TableGifts::apply(const Json& message)
{
    const auto giftId = message["gift_id"].text();
    const auto toSeat = message["to_seat"].optional<int>();
    if (message["kind"].text() != "gift" || !toSeat || !HokmGiftsData::byId(giftId))
        return;

    const auto to = m_table.rotation().visualSeatFromServer(*toSeat);
    // A relay without a sender still shows its gift, but is neither counted nor announced.
    if (const auto fromSeat = message["from_seat"].optional<int>()) {
        if (const auto from = m_table.rotation().visualSeatFromServer(*fromSeat); from == HokmSeat::you)
            payForOwnGift();
        else
            m_sentByOther.notify({from, to, giftId});
    }
    showOnArrival(to, giftId);
}

void TableGifts::applyRefusal(GiftRefusal refusal)
{
    m_refused.notify(refusal);
}

void TableGifts::payForOwnGift()
{
    ++m_sentCount;
    if (!VipSubscriptionService::isActive())
        CoinSoundService::playEntryDeduction();
    // The wallet is synced for subscribers too; only the coin sound is left out for them.
    WalletSyncService::syncAndApply();
}

Task<> TableGifts::showOnArrival(HokmSeat seat, QString giftId)
{
    co_await sleepFor(HokmTimings::giftShownAfter);
    m_table.change([&](HokmGameState& state) { state.talk.seatGifts[seat] = giftId; });
}
