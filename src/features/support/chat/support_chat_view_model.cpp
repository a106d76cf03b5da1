/*
 * Opens an existing ticket by its id, or prepares a new conversation from the route's arguments.
 * The heading, tag and origin are worked out on each read: they come from the arguments until the
 * conversation has a ticket, then from the ticket. The first message sent therefore changes the
 * heading without a reload.
 */
#include "features/support/chat/support_chat_view_model.h"

#include "features/support/support_texts.h"
#include "widgets/text/common_texts.h"

namespace {

// What the page's heading plate holds at its full size; a longer subject is cut after a whole word.
constexpr int headlineLength = 24;

QString headlineOf(const QString& subject)
{
    if (subject.size() <= headlineLength)
        return subject;
    // Searching back from index 24 lets a word that ends exactly at the limit stay whole. "My
    // purchase did not arrive today" has its last usable space at 19 and becomes "My purchase did
    // not…". Without a space after the start, the cut falls at 24, inside the word.
    const auto end = subject.lastIndexOf(' ', headlineLength);
    return subject.left(end > 0 ? end : headlineLength).trimmed() + "…";
}

} // namespace

SupportChatViewModel::SupportChatViewModel(SupportChatArgs args)
    : SupportPageViewModel({.view = "Support/SupportChatScreen"})
    , m_args(std::move(args))
{
    connect(&m_conversation, &SupportConversation::ticketShown, this, &ViewModel::changed);
}

QString SupportChatViewModel::title() const
{
    if (const auto& ticket = m_conversation.ticket())
        return headlineOf(ticket->subject());
    return m_args.articleTitle.isEmpty() ? CommonTexts::contactSupport() : headlineOf(m_args.articleTitle);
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
    // Failed questions only cost the tag its label, and tagLabel() then falls back to the one
    // passed in.
    m_faq = (co_await SupportRepository::fetchFaq()).valueOr({});
    if (m_args.ticketId.isEmpty()) {
        // A new conversation has no ticket to bring a cooldown, so the list is fetched for that
        // alone.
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
    // The base's onClosed() is private, so its step is repeated here; the conversation is a
    // view-model with work of its own and is ended separately.
    endOwnedWork();
    m_conversation.endOwnedWork();
}
