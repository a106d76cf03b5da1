/*
 * Turns the ticket list into rows and opens the chat page, with a ticket's id for an old
 * conversation or without one for a new one. The questions are fetched along with the tickets,
 * just to label the tags.
 */
#include "features/support/support_conversations_view_model.h"

#include "features/support/support_route_args.h"
#include "features/support/support_texts.h"
#include "services/navigation/navigator.h"
#include "widgets/text/common_texts.h"

namespace {

ConversationRow rowOf(const SupportTicket& ticket, const SupportFaq& faq)
{
    // A tag the questions do not know leaves the label empty; the row is still shown.
    const auto tag = faq.tagById(ticket.tag);
    return {
        .ticketId = ticket.id,
        .subject = ticket.subject(),
        .tagLabel = tag ? tag->label() : QString(),
        .status = static_cast<int>(ticket.status),
        .unread = ticket.unreadUser,
        .updated = ticket.updatedAt.isValid() ? formatAppDateTime(ticket.updatedAt) : QString(),
    };
}

} // namespace

SupportConversationsViewModel::SupportConversationsViewModel()
    : SupportPageViewModel({.view = "Support/SupportConversationsScreen"})
{
}

void SupportConversationsViewModel::open(const QString& ticketId)
{
    Navigator::push(Routes::supportChat, {.ticketId = ticketId});
}

void SupportConversationsViewModel::start()
{
    Navigator::push(Routes::supportChat, {.tagLabel = CommonTexts::contactSupport()});
}

Task<bool> SupportConversationsViewModel::load()
{
    const auto reply = co_await SupportRepository::fetchTickets();
    const auto faq = (co_await SupportRepository::fetchFaq()).valueOr({});
    // A failed fetch becomes an empty list, which clears the rows and the cooldown; the original
    // reply still decides whether the page has failed.
    const auto list = reply.valueOr({});

    std::vector<ConversationRow> rows;
    for (const auto& ticket : list.tickets)
        rows.push_back(rowOf(ticket, faq));
    m_conversations.replace(std::move(rows));
    m_cooldown = list.cooldown;
    co_return bool(reply);
}
