// The quick messages and emojis of one match: sending them, buying the premium ones, and the bubbles at the seats.
#pragma once

#include "core/async/completer.h"
#include "core/async/timer.h"
#include "services/match/hokm_chat_access.h"
#include "services/match/link/match_channel.h"
#include "services/match/match_table.h"

class TableChat : public Owner {
public:
    TableChat(MatchTable& table, const MatchChannel& channel);

    // The player's own bubble shows when the server relays it.
    HokmChatSendResult sendQuickMessage(const QString& messageId) const;
    HokmChatSendResult sendImageEmoji(const QString& emojiId) const;
    // Buys that kind of chat for this match; true when it can be used.
    Task<bool> unlockEmoji();
    Task<bool> unlockPremiumMessages();
    void dismissQuickMessage(HokmSeat seat);
    void dismissEmoji(HokmSeat seat);

    // From the server
    void apply(const Json& message);
    void refuseUnlock();

private:
    struct Bubble {
        QString text;
        QString emojiAsset;
    };

    HokmChatSendResult send(bool isAllowed, const QJsonObject& message) const;
    Task<bool> requestUnlock(bool isUnlocked, QString kind);
    void applyUnlock(const Json& message);
    void applyQuickMessage(HokmSeat seat, const Json& message);
    void show(HokmSeat seat, const Bubble& bubble);
    void hide(HokmSeat seat);

    MatchTable& m_table;
    const MatchChannel& m_channel;
    SeatMap<Timer> m_bubbleExpiry;
    std::optional<Completer<bool>> m_unlockAnswer;
};
