/*
 * Lists the bubbles at the seats from the match's state and sends what the pickers answer. Each
 * change of the controller rebuilds the whole list, so nothing here has to remember which bubble
 * came or went. The pickers get a lock with the state at opening and a callback that buys through
 * the controller.
 */
#include "features/table/social/table_chat_view_model.h"

#include "features/table/social/chat_picker_view_model.h"
#include "hokm/chat/hokm_quick_messages.h"
#include "services/match/authoritative_hokm_controller.h"
#include "services/match/moves/table_chat.h"
#include "services/navigation/navigator.h"
#include "services/toast/app_top_toast.h"

namespace {

// Only unlockRequired is explained here; every other result passes without a toast.
void explainLock(HokmChatSendResult result, const QString& message)
{
    if (result == HokmChatSendResult::unlockRequired)
        AppTopToast::show(message, {.icon = ToastIcon::locked, .allowDuringPlay = true});
}

} // namespace

TableChatViewModel::TableChatViewModel(AuthoritativeHokmController& controller)
    : m_controller(controller)
{
    watch(controller.changed(), [this] { refreshBubbles(); });
    // The language has changed.
    connect(this, &ViewModel::changed, this, &TableChatViewModel::refreshBubbles);
    // Fills the list at once, without waiting for the first change.
    refreshBubbles();
}

void TableChatViewModel::refreshBubbles()
{
    const auto& state = m_controller.state();
    std::vector<SeatBubble> bubbles;
    for (const auto seat : state.rules.config.seats()) {
        const auto& message = state.talk.seatQuickMessages[seat];
        const auto& emoji = state.talk.seatEmojiMessages[seat];
        // A seat with neither message nor emoji gets no row.
        if (!message.isEmpty() || !emoji.isEmpty())
            bubbles.push_back({static_cast<int>(seat), HokmQuickMessagesData::displayText(message), emoji});
    }
    m_bubbles.replace(std::move(bubbles));
}

void TableChatViewModel::dismiss(int seat)
{
    const auto place = static_cast<HokmSeat>(seat);
    // The emoji wins over a message at the same seat, so it is also the one dismissed first.
    if (m_controller.state().talk.seatEmojiMessages[place].isEmpty())
        m_controller.chat().dismissQuickMessage(place);
    else
        m_controller.chat().dismissEmoji(place);
}

Task<> TableChatViewModel::pickEmoji()
{
    const ChatLock lock{.canUse = HokmChatAccess::canUseEmojis(m_controller.state()),
                        .onUnlock = [this] { return m_controller.chat().unlockEmoji(); }};
    // A picker closed without a pick gives no id, and nothing is sent. pick() does not look at the
    // lock, so the send itself can still answer that an unlock is required.
    if (const auto id = co_await Navigator::show<HokmEmojiPickerViewModel>(lock))
        explainLock(m_controller.chat().sendImageEmoji(*id), "برای ارسال ایموجی باید آن را فعال کنید.");
}

Task<> TableChatViewModel::pickQuickMessage()
{
    // A reference into the controller, read for the lock and the recent ids before the wait and
    // not after it.
    const auto& state = m_controller.state();
    const ChatLock lock{.canUse = HokmChatAccess::canUsePremiumMessages(state),
                        .onUnlock = [this] { return m_controller.chat().unlockPremiumMessages(); }};
    if (const auto id =
            co_await Navigator::show<HokmQuickMessagePickerViewModel>(lock, state.talk.recentQuickMessageIds))
        explainLock(m_controller.chat().sendQuickMessage(*id), "برای ارسال این پیام باید آن را فعال کنید.");
}
