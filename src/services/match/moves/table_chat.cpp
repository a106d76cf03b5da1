#include "services/match/moves/table_chat.h"

#include "core/async/waiting.h"
#include "core/data/json.h"
#include "core/text/outside_text.h"
#include "hokm/chat/hokm_image_emojis.h"
#include "hokm/chat/hokm_quick_messages.h"
#include "services/audio/hokm_sound_service.h"
#include "services/audio/one_shot_sounds.h"
#include "services/match/moves/hokm_recent_quick_messages.h"
#include "services/wallet/wallet_sync_service.h"

namespace {

constexpr auto bubbleLifetime = 5s;
constexpr auto unlockTimeout = 8s;

} // namespace

TableChat::TableChat(MatchTable& table, const MatchChannel& channel)
    : m_table(table)
    , m_channel(channel)
{
    HokmRecentQuickMessages::watchVipExpiry();
    m_table.set(&HokmGameState::talk, &HokmTableTalk::recentQuickMessageIds, HokmRecentQuickMessages::load());
}

HokmChatSendResult TableChat::sendQuickMessage(const QString& messageId) const
{
    const auto* message = HokmQuickMessagesData::byId(messageId);
    if (!message)
        return HokmChatSendResult::notFound;
    return send(HokmChatAccess::canSendMessage(m_table.state(), *message),
                {{"kind", "quick_message"}, {"message_id", messageId}});
}

HokmChatSendResult TableChat::sendImageEmoji(const QString& emojiId) const
{
    if (!HokmImageEmojisData::byId(emojiId))
        return HokmChatSendResult::notFound;
    return send(HokmChatAccess::canUseEmojis(m_table.state()), {{"kind", "emoji"}, {"emoji_id", emojiId}});
}

Task<bool> TableChat::unlockEmoji()
{
    return requestUnlock(HokmChatAccess::canUseEmojis(m_table.state()), "unlock_emoji");
}

Task<bool> TableChat::unlockPremiumMessages()
{
    return requestUnlock(HokmChatAccess::canUsePremiumMessages(m_table.state()), "unlock_premium_messages");
}

void TableChat::dismissQuickMessage(HokmSeat seat)
{
    if (!m_table.state().talk.seatQuickMessages[seat].isEmpty())
        hide(seat);
}

void TableChat::dismissEmoji(HokmSeat seat)
{
    if (!m_table.state().talk.seatEmojiMessages[seat].isEmpty())
        hide(seat);
}

void TableChat::apply(const Json& message)
{
    const auto kind = message["kind"].text();
    if (kind == "chat_unlock")
        return applyUnlock(message);

    const auto serverSeat = message["seat"].optional<int>();
    if (!serverSeat)
        return;
    const auto seat = m_table.rotation().visualSeatFromServer(*serverSeat);
    if (kind == "quick_message")
        applyQuickMessage(seat, message);
    else if (const auto* emoji = HokmImageEmojisData::byId(message["emoji_id"].text()); emoji && kind == "emoji")
        show(seat, {.emojiAsset = emoji->assetPath});
}

void TableChat::refuseUnlock()
{
    if (m_unlockAnswer)
        m_unlockAnswer->complete(false);
}

HokmChatSendResult TableChat::send(bool isAllowed, const QJsonObject& message) const
{
    if (!isAllowed)
        return HokmChatSendResult::unlockRequired;
    if (!m_channel.hasMatch())
        return HokmChatSendResult::notFound;
    m_channel.send(MatchOpcode::tableChat, message);
    HokmSoundService::play(HokmSoundType::click);
    return HokmChatSendResult::sent;
}

Task<bool> TableChat::requestUnlock(bool isUnlocked, QString kind)
{
    if (isUnlocked || !m_channel.hasMatch() || m_unlockAnswer)
        co_return isUnlocked;
    m_channel.send(MatchOpcode::tableChat, {{"kind", kind}});
    const auto answer = co_await withTimeout(m_unlockAnswer.emplace().task(), unlockTimeout);
    m_unlockAnswer.reset();
    co_return answer.value_or(false);
}

void TableChat::applyUnlock(const Json& message)
{
    const bool emoji = message["emoji_unlocked"].valueOr(false);
    const bool premiumMessages = message["premium_messages_unlocked"].valueOr(false);
    if (m_unlockAnswer && !m_unlockAnswer->isCompleted()) {
        m_unlockAnswer->complete(true);
        CoinSoundService::playEntryDeduction();
        WalletSyncService::syncAndApply();
    }
    m_table.change([&](HokmGameState& state) {
        state.talk.chatEmojiUnlocked |= emoji;
        state.talk.chatPremiumMessagesUnlocked |= premiumMessages;
    });
}

void TableChat::applyQuickMessage(HokmSeat seat, const Json& message)
{
    const auto id = message["message_id"].text();
    const auto text =
        HokmQuickMessagesData::byId(id) ? id : OutsideText::shown(message["text"].text(), OutsideText::longestLine);
    if (text.isEmpty())
        return;

    if (seat == HokmSeat::you && !id.isEmpty()) {
        const auto& state = m_table.state();
        m_table.set(&HokmGameState::talk, &HokmTableTalk::recentQuickMessageIds,
                    HokmRecentQuickMessages::visibleIds(QStringList{id} + state.talk.recentQuickMessageIds,
                                                        HokmChatAccess::canUsePremiumMessages(state)));
        HokmRecentQuickMessages::remember(id);
    }
    show(seat, {.text = text});
}

void TableChat::show(HokmSeat seat, const Bubble& bubble)
{
    m_bubbleExpiry[seat].start(bubbleLifetime, [this, seat] { hide(seat); });
    m_table.change([&](HokmGameState& state) {
        state.talk.seatQuickMessages[seat] = bubble.text;
        state.talk.seatEmojiMessages[seat] = bubble.emojiAsset;
    });
}

void TableChat::hide(HokmSeat seat)
{
    m_bubbleExpiry[seat].stop();
    m_table.change([&](HokmGameState& state) {
        state.talk.seatQuickMessages[seat].clear();
        state.talk.seatEmojiMessages[seat].clear();
    });
}
