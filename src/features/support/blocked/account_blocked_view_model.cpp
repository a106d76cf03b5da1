/*
 * Checks on a timer whether the account is still restricted, and loads the conversation with
 * support once openChat() asks for it. load() tries the saved ticket id first and falls back to
 * searching the ticket list. Whatever ticket is then shown has its id saved through ticketShown,
 * which spares the next load the search.
 */
#include "features/support/blocked/account_blocked_view_model.h"

#include "services/account/account_blocked_service.h"

namespace {

constexpr auto autoCheckPeriod = 8s;
constexpr auto restrictionTag = "account_restricted";

// Empty when the list has none.
QString restrictionTicketId(const SupportTicketList& list)
{
    // Strongest clue first, and each is tried on the whole list before the next. Given a closed
    // tagged ticket, an open one titled "Restricted" and an open tagged one, in that order, the
    // third is chosen.
    const std::function<bool(const SupportTicket&)> clues[] = {
        [](const auto& ticket) { return !ticket.isClosed() && ticket.tag == restrictionTag; },
        [](const auto& ticket) {
            return !ticket.isClosed()
                && (ticket.subject.fa.contains("محدودیت")
                    || ticket.subject.en.contains("restricted", Qt::CaseInsensitive));
        },
        [&](const auto& ticket) { return ticket.id == list.cooldown.ticketId; },
    };
    for (const auto& fits : clues) {
        if (const auto found = std::ranges::find_if(list.tickets, fits); found != list.tickets.end())
            return found->id;
    }
    return {};
}

} // namespace

AccountBlockedViewModel::AccountBlockedViewModel()
    : SupportPageViewModel({.view = "Support/AccountBlockedScreen"})
    , m_conversation({.tag = restrictionTag}, this)
{
    connect(&m_conversation, &SupportConversation::ticketShown, this,
            [this] { AccountBlockedService::saveSupportTicketId(m_conversation.ticket()->id); });
}

// Replaces the base's onShown(), which would load at once; showing this page only starts the
// timer.
void AccountBlockedViewModel::onShown()
{
    m_autoCheck.startRepeating(autoCheckPeriod, [this] {
        if (!m_chatOpen)
            check();
    });
}

Task<> AccountBlockedViewModel::check()
{
    // The timer and checkAgain() can overlap during a slow refresh; the later request is dropped.
    if (m_checking)
        co_return;
    update(m_checking, true);
    co_await AccountBlockedService::refreshFromServer();
    update(m_checking, false);
}

void AccountBlockedViewModel::openChat()
{
    update(m_chatOpen, true);
    reload();
}

Task<bool> AccountBlockedViewModel::load()
{
    if (co_await fetchAndApplyTicket(AccountBlockedService::readSupportTicketId()))
        co_return true;
    const auto list = co_await SupportRepository::fetchTickets();
    // When the list fails, a ticket already on show keeps the page from turning to failed.
    if (!list)
        co_return keepsContent();
    // Having no ticket to show still counts as success: the first message opens one, once the
    // list's cooldown allows it.
    if (!co_await fetchAndApplyTicket(restrictionTicketId(*list)))
        m_conversation.applyCooldown(list->cooldown);
    co_return true;
}

Task<bool> AccountBlockedViewModel::fetchAndApplyTicket(QString ticketId)
{
    if (ticketId.isEmpty())
        co_return false;
    const auto result = co_await SupportRepository::fetchTicket(ticketId);
    if (result)
        m_conversation.show(*result);
    co_return bool(result);
}
