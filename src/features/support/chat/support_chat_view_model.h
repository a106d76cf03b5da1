// The page of one conversation, new or old.
#pragma once

#include "features/support/chat/support_conversation.h"
#include "features/support/support_page_view_model.h"
#include "features/support/support_route_args.h"

// Holds the route's arguments, the questions that give tags their labels, and the conversation
// itself. QML reads the messages and the draft from the conversation, and the texts around them
// from here. A reload leaves the draft alone.
class SupportChatViewModel : public SupportPageViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(SupportConversation* conversation READ conversation CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString tagLabel READ tagLabel NOTIFY changed)
    Q_PROPERTY(QString origin READ origin NOTIFY changed)

public:
    explicit SupportChatViewModel(SupportChatArgs args);

    SupportConversation* conversation() { return &m_conversation; }
    QString title() const;
    QString tagLabel() const;
    QString origin() const;

private:
    Task<bool> load() override;
    void onClosed() override;

    const SupportChatArgs m_args;
    SupportFaq m_faq;
    // Has to stay declared after m_args: members are initialized in declaration order, and this
    // one reads the topic from there.
    SupportConversation m_conversation{m_args.topic, this};
};
