/*
 * Decides what the player may use in the chat: an active VIP subscription opens everything, and
 * without one the game state's own flags open emojis and premium messages separately.
 */
#include "services/match/hokm_chat_access.h"

#include "hokm/chat/hokm_quick_messages.h"
#include "hokm/hokm_game_state.h"
#include "services/vip/vip_subscription_service.h"

namespace HokmChatAccess {

bool canUseEmojis(const HokmGameState& state)
{
    return VipSubscriptionService::isActive() || state.talk.chatEmojiUnlocked;
}

bool canUsePremiumMessages(const HokmGameState& state)
{
    return VipSubscriptionService::isActive() || state.talk.chatPremiumMessagesUnlocked;
}

bool canSendMessage(const HokmGameState& state, const HokmQuickMessage& message)
{
    // A message that requires VIP can also pass without a subscription, through the premium unlock
    // in the game state.
    return !message.requiresVip() || canUsePremiumMessages(state);
}

} // namespace HokmChatAccess
