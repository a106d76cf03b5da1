#include "features/support/chat/support_chat_view_model.h"

#include "features/support/support_texts.h"

SupportChatViewModel::SupportChatViewModel(SupportChatArgs args)
    : SupportPageViewModel({.view = "Support/SupportChatScreen"})
    , m_args(std::move(args))
{
    connect(&m_conversation, &SupportConversation::ticketShown, this, &ViewModel::changed);
}

QString SupportChatViewModel::title() const
{
    if (const auto& ticket = m_conversation.ticket())
        return ticket->subject();
    return m_args.articleTitle.isEmpty() ? SupportTexts::contact() : m_args.articleTitle;
}

QString SupportChatViewModel::tagLabel() const
{
    const auto& ticket = m_conversation.ticket();
    const auto tag = m_faq.tagById(ticket && !ticket->tag.isEmpty() ? ticket->tag : m_args.topic.tag);
    return tag ? tag->label() : m_args.tagLabel;
}

QString SupportChatViewModel::origin() const
{
    return m_conversation.ticket() || m_args.articleTitle.isEmpty() ? QString()
                                                                    : SupportTexts::origin(m_args.articleTitle);
}

Task<bool> SupportChatViewModel::load()
{
    m_faq = (co_await SupportRepository::fetchFaq()).valueOr({});
    if (m_args.ticketId.isEmpty()) {
        const auto list = co_await SupportRepository::fetchTickets();
        m_conversation.applyCooldown(list.valueOr({}).cooldown);
        co_return bool(list);
    }
    const auto result = co_await SupportRepository::fetchTicket(m_args.ticketId);
    if (result)
        m_conversation.show(*result);
    co_return bool(result);
}

void SupportChatViewModel::onClosed()
{
    endOwnedWork();
    m_conversation.endOwnedWork();
}
