// Which chat a player may send: VIP players all of it, others what they have unlocked in this match.
#pragma once

struct HokmGameState;
struct HokmQuickMessage;

enum class HokmChatSendResult { sent, unlockRequired, notFound };

namespace HokmChatAccess {

bool canUseEmojis(const HokmGameState& state);
bool canUsePremiumMessages(const HokmGameState& state);
bool canSendMessage(const HokmGameState& state, const HokmQuickMessage& message);

} // namespace HokmChatAccess
