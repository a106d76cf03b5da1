// One conversation with support: its messages, what the player is writing, and the wait before they may write again.
#pragma once

#include "core/async/timer.h"
#include "services/support/support_repository.h"
#include "widgets/model/list_model.h"
#include "widgets/model/view_model.h"

struct SupportMessageRow {
    Q_GADGET
    Q_PROPERTY(bool fromSupport MEMBER fromSupport)
    Q_PROPERTY(QString body MEMBER body)
    Q_PROPERTY(QString time MEMBER time)

public:
    bool fromSupport = false;
    QString body;
    QString time;

    bool operator==(const SupportMessageRow&) const = default;
};

class SupportConversation : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen's view-model")
    Q_PROPERTY(QAbstractListModel* messages READ messages CONSTANT)
    // A SupportTicketStatus; -1 until there is a ticket.
    Q_PROPERTY(int status READ status NOTIFY changed)
    // Why the player cannot write; empty when they can.
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    Q_PROPERTY(bool closed READ closed NOTIFY changed)
    Q_PROPERTY(QString draft READ draft NOTIFY changed)
    Q_PROPERTY(bool sending READ sending NOTIFY changed)

public:
    // The first message opens a ticket on the topic.
    SupportConversation(SupportTopic topic, QObject* parent);

    const std::optional<SupportTicket>& ticket() const { return m_ticket; }
    void show(const SupportTicketResult& result);
    void applyCooldown(const SupportCooldown& cooldown);

    QAbstractListModel* messages() { return &m_messages; }
    int status() const { return m_ticket ? static_cast<int>(m_ticket->status) : -1; }
    QString notice() const;
    bool closed() const { return m_ticket && m_ticket->isClosed(); }
    QString draft() const { return m_draft; }
    bool sending() const { return m_sending; }

    Q_INVOKABLE void edit(const QString& draft) { update(m_draft, draft); }
    Q_INVOKABLE void send() { sendDraft(); }

Q_SIGNALS:
    void ticketShown();

private:
    Task<> sendDraft();
    void showFailure(const ServerError& error);

    const SupportTopic m_topic;
    std::optional<SupportTicket> m_ticket;
    ListModel<SupportMessageRow> m_messages{this};
    std::optional<QDateTime> m_cooldownUntil;
    Timer m_cooldownTicker;
    QString m_draft;
    bool m_sending = false;
};
