/*
 * Runs the two chat pickers on one lock that they share: whether paid chat may be used decides
 * what is shown as locked and which messages are listed. Buying waits for the callback that came
 * with the lock and leaves the picker open, while going to the VIP dialog closes it with nothing
 * picked.
 */
#include "features/table/social/chat_picker_view_model.h"

#include "hokm/chat/hokm_image_emojis.h"
#include "hokm/chat/hokm_quick_messages.h"
#include "services/navigation/navigator.h"
#include "services/toast/app_top_toast.h"

ChatPickerViewModel::ChatPickerViewModel(QString view, ChatLock lock)
    : ScreenViewModel(
          {.view = std::move(view), .kind = ScreenOptions::Kind::dialog, .veil = 0.72, .entry = 120ms, .exit = 0ms})
    , m_lock(std::move(lock))
{
}

Task<> ChatPickerViewModel::buy()
{
    // A second tap while a purchase is awaited is dropped, so onUnlock() runs once at a time.
    if (m_unlocking)
        co_return;
    update(m_unlocking, true);
    m_lock.canUse = co_await m_lock.onUnlock();
    // canUse is set before this without a notice of its own; the change announced here makes the
    // view read both again.
    update(m_unlocking, false);
    if (!m_lock.canUse)
        AppTopToast::show("موجودی سکه کافی نیست.", {.icon = ToastIcon::failure, .allowDuringPlay = true});
}

void ChatPickerViewModel::showVip()
{
    finish();
    Navigator::push(Routes::vipDialog);
}

HokmEmojiPickerViewModel::HokmEmojiPickerViewModel(ChatLock lock)
    : ChatPickerViewModel("Table/HokmEmojiPickerDialog", std::move(lock))
{
}

QVariantList HokmEmojiPickerViewModel::emojis()
{
    QVariantList tiles;
    for (const auto& emoji : HokmImageEmojisData::all())
        tiles << QVariantMap{{"id", emoji.id}, {"asset", emoji.assetPath}};
    return tiles;
}

HokmQuickMessagePickerViewModel::HokmQuickMessagePickerViewModel(ChatLock lock, QStringList recentIds)
    : ChatPickerViewModel("Table/HokmQuickMessagePickerDialog", std::move(lock))
    , m_recentIds(std::move(recentIds))
{
}

QVariantList HokmQuickMessagePickerViewModel::messages() const
{
    using enum HokmQuickMessageCategory;
    // In the order of the tabs after Recent: Taunt is 2, less General (1) gives index 1, taunt.
    // Recent would give -1, so it is handled apart.
    static constexpr std::array categories{general, taunt, friendly, talvins};
    const auto candidates = m_tab == Recent ? HokmQuickMessagesData::recent(m_recentIds)
                                            : HokmQuickMessagesData::inCategory(categories[m_tab - General]);
    QVariantList chips;
    for (const auto& message : candidates) {
        // Messages that require VIP are left out, not shown as locked, until paid chat may be
        // used.
        if (canUsePaidChat() || !message.requiresVip())
            chips << QVariantMap{{"id", message.id}, {"text", message.text()}};
    }
    return chips;
}
