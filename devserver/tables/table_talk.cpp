/*
 * Handles chat, paid unlocks and gifts during a match, charging the sender and passing the result
 * to the table. Unlocks and the gift count for the match sit in m_allowances, one entry for each
 * seat, and go when this object does; the daily gift count is stored with the account and outlasts
 * the match. Each request is checked in full before coins move, so a refusal costs none.
 */
#include "devserver/tables/table_talk.h"

#include "devserver/accounts/accounts.h"
#include "devserver/accounts/statistics.h"
#include "devserver/server.h"
#include "devserver/wire/values.h"

#include <QRegularExpression>

namespace devserver {
namespace {

constexpr qint64 emojiUnlockPrice = 200;
constexpr qint64 premiumMessagesUnlockPrice = 2000;
constexpr int giftsPerMatch = 4;
constexpr int giftsPerDay = 12;

std::optional<qint64> priceOfGift(const QString& id)
{
    static const std::map<QString, qint64> prices{
        {"diamond", 1500},     {"rose", 1250}, {"spade", 1500},  {"heart", 1500}, {"tasbih", 950}, {"cheers", 900},
        {"crown", 1500},       {"teddy", 750}, {"dice", 1350},   {"watch", 1250}, {"nazar", 550},  {"gold_medal", 1500},
        {"silver_medal", 800}, {"jug", 300},   {"joker", 1500},  {"mask", 900},   {"apple", 200},  {"butterfly", 500},
        {"sunglasses", 400},   {"hat", 1300},  {"bouquet", 250}, {"eagle", 1250}};
    // An unknown id has no price, which is also how sendGift recognises an invalid gift.
    return prices.contains(id) ? std::optional(prices.at(id)) : std::nullopt;
}

QDate today()
{
    return Clock::now().toLocalTime().date();
}

int giftsSentToday(const Account& account)
{
    // The count is filed under its local date, so after midnight today's key is missing and reads
    // as 0; no reset is needed.
    return account.stateOf("gifts_sent").value(today().toString(Qt::ISODate)).toInt();
}

} // namespace

TableTalk::TableTalk(const Room& room)
    : m_room(room)
    , m_allowances(room.seats.size())
{
}

void TableTalk::chat(int seat, const Json& message)
{
    auto& allowance = m_allowances[seat];
    const bool isVip = m_room.accountAt(seat).isVip();
    const auto kind = message["kind"].text();
    // The budget is spent before the kind is looked at, so a message of an unknown kind uses it as
    // well, though it gets no answer.
    if (!m_messages.take(seat, [&] { m_room.sendError(seat, "chat_rate_limited"); }))
        return;
    if (kind == "unlock_emoji") {
        // A VIP may send emoji without this; unlocking for 0 sets the flag all the same, so the
        // reply shows it as unlocked.
        unlock(seat, allowance.emoji, isVip ? 0 : emojiUnlockPrice);
    } else if (kind == "unlock_premium_messages") {
        unlock(seat, allowance.premiumMessages, isVip ? 0 : premiumMessagesUnlockPrice);
    } else if (kind == "emoji") {
        relay(seat, kind, "emoji_id", message["emoji_id"].text(), isVip || allowance.emoji);
    } else if (kind == "quick_message") {
        const auto id = message["message_id"].text();
        // Ids that start with "general_" are free for everybody; the others need the unlock or
        // VIP.
        relay(seat, kind, "message_id", id, isVip || allowance.premiumMessages || id.startsWith("general_"));
    }
}

void TableTalk::unlock(int seat, bool& unlocked, qint64 price)
{
    // Someone who has already unlocked is not charged again, only told. With 2500 coins, the
    // premium messages leave 500, and a repeated request still leaves 500.
    if (auto& account = m_room.accountAt(seat); !unlocked) {
        if (account.coins < price)
            return m_room.sendError(seat, "insufficient_coins");
        account.coins -= price;
        unlocked = true;
    }
    remindOfUnlocks(seat);
}

void TableTalk::remindOfUnlocks(int seat) const
{
    // With nothing unlocked there is nothing to send, so callers need not check first.
    if (const auto& allowance = m_allowances[seat]; allowance.emoji || allowance.premiumMessages) {
        m_room.send(seat, Opcode::chat,
                    {{"kind", "chat_unlock"},
                     {"emoji_unlocked", allowance.emoji},
                     {"premium_messages_unlocked", allowance.premiumMessages}});
    }
}

// Only ids travel, and a client shows none that its catalogue lacks.
void TableTalk::relay(int seat, const QString& kind, const QString& idKey, const QString& id, bool isAllowed) const
{
    // Anchored, so the whole id must match: an empty one, one of 49 characters or one with a
    // capital is refused.
    static const QRegularExpression catalogueId(QRegularExpression::anchoredPattern("[a-z0-9_]{1,48}"));
    if (!catalogueId.match(id).hasMatch())
        m_room.sendError(seat, "chat_invalid");
    else if (!isAllowed)
        m_room.sendError(seat, "chat_locked");
    else
        m_room.broadcast(Opcode::chat, {{"kind", kind}, {"seat", seat}, {idKey, id}});
}

void TableTalk::sendGift(int seat, const Json& message)
{
    auto& sender = m_room.accountAt(seat);
    const auto id = message["gift_id"].text();
    // A missing seat becomes -1 and fails the range check below.
    const int target = message["target_seat"].valueOr(-1);
    const auto listPrice = priceOfGift(id);
    if (!listPrice || target < 0 || target >= std::ssize(m_room.seats) || target == seat)
        return m_room.sendError(seat, "gift_invalid");
    // The fourth gift of a match still goes through; the fifth is refused.
    if (m_allowances[seat].giftsSent >= giftsPerMatch)
        return m_room.sendError(seat, "gift_limit_match");
    if (giftsSentToday(sender) >= giftsPerDay)
        return m_room.sendError(seat, "gift_limit_daily");
    // A VIP pays nothing, but both limits above apply and the gift is counted.
    const qint64 price = sender.isVip() ? 0 : *listPrice;
    if (sender.coins < price)
        return m_room.sendError(seat, "gift_insufficient_coins");

    sender.coins -= price;
    // Replaces the whole object, so earlier days are dropped and only today's count is kept: 3
    // becomes 4, or 0 becomes 1 on a new day.
    sender.state["gifts_sent"] = QJsonObject{{today().toString(Qt::ISODate), giftsSentToday(sender) + 1}};
    ++m_allowances[seat].giftsSent;
    // If no account is found for the target, the gift goes unrecorded there but is still paid for
    // and shown to the table.
    if (auto* receiver = m_room.server.accounts().find(m_room.seats[target].userId))
        addTo(receiver->state["gifts_received"], id);
    m_room.broadcast(Opcode::gift, {{"kind", "gift"}, {"gift_id", id}, {"from_seat", seat}, {"to_seat", target}});
}

QJsonObject giftQuotaOf(const Account& account)
{
    // Uses the same local day as the count, so the wait ends when that count starts anew: at 22:00
    // it is normally 7200 seconds.
    return {{"daily_blocked", giftsSentToday(account) >= giftsPerDay},
            {"daily_reset_remaining_sec", secondsUntil(today().addDays(1).startOfDay())}};
}

} // namespace devserver
