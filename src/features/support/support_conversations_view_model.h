// The player's conversations with support.
#pragma once

#include "features/support/support_page_view_model.h"
#include "services/support/support_records.h"
#include "widgets/model/list_model.h"

// One line of the conversation list, with its values ready for display: the time is already
// formatted and stays empty when the ticket has no valid one. The status is the ticket's enum
// value as an int.
struct ConversationRow {
    Q_GADGET
    Q_PROPERTY(QString ticketId MEMBER ticketId)
    Q_PROPERTY(QString subject MEMBER subject)
    Q_PROPERTY(QString tagLabel MEMBER tagLabel)
    Q_PROPERTY(int status MEMBER status)
    Q_PROPERTY(int unread MEMBER unread)
    Q_PROPERTY(QString updated MEMBER updated)

public:
    QString ticketId;
    QString subject;
    QString tagLabel;
    int status = 0;
    int unread = 0;
    QString updated;

    bool operator==(const ConversationRow&) const = default;
};

// Lists the conversations and decides whether a new one may be started. The rows and the cooldown
// come from the same reply, and canStart() weighs them together.
class SupportConversationsViewModel : public SupportPageViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(QAbstractListModel* conversations READ conversations CONSTANT)
    Q_PROPERTY(bool canStart READ canStart NOTIFY changed)

public:
    SupportConversationsViewModel();

    QAbstractListModel* conversations() { return &m_conversations; }
    // A block counts only when there are conversations: with no rows a new one can be started even
    // if the cooldown says blocked.
    bool canStart() const { return m_conversations.rows().empty() || !m_cooldown.blocked; }

    Q_INVOKABLE void open(const QString& ticketId);
    Q_INVOKABLE void start();

private:
    Task<bool> load() override;

    SupportCooldown m_cooldown;
    ListModel<ConversationRow> m_conversations{this};
};
