// What a restricted account sees in place of the game: the notice, and one conversation with support about it.
#pragma once

#include "features/support/chat/support_conversation.h"
#include "features/support/support_page_view_model.h"

// Two states share this page: the notice, with its repeated check of the account, and the chat,
// during which the timer's checks pause. closeChat() only clears the flag, so the conversation and
// its draft stay in memory for the next openChat(). onBack() is overridden to do nothing.
class AccountBlockedViewModel : public SupportPageViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(SupportConversation* conversation READ conversation CONSTANT)
    Q_PROPERTY(bool chatOpen READ chatOpen NOTIFY changed)
    Q_PROPERTY(bool checking READ checking NOTIFY changed)

public:
    AccountBlockedViewModel();

    SupportConversation* conversation() { return &m_conversation; }
    bool chatOpen() const { return m_chatOpen; }
    bool checking() const { return m_checking; }

    Q_INVOKABLE void checkAgain() { check(); }
    Q_INVOKABLE void openChat();
    Q_INVOKABLE void closeChat() { update(m_chatOpen, false); }

private:
    void onShown() override;
    void onBack() override {}
    Task<bool> load() override;
    // With a ticket at hand, reopening the chat reloads behind the old messages instead of showing
    // the loading state.
    bool keepsContent() const override { return m_conversation.ticket().has_value(); }

    Task<> check();
    Task<bool> fetchAndApplyTicket(QString ticketId);

    // Both a member and a QObject child of this page; as a member it is destroyed first and leaves
    // the parent's child list.
    SupportConversation m_conversation;
    bool m_chatOpen = false;
    bool m_checking = false;
    Timer m_autoCheck;
};
