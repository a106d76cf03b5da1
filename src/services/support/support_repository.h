// The calls of the help desk.
#pragma once

#include "core/async/task.h"
#include "services/backend/server_result.h"
#include "services/support/support_records.h"

// What a new conversation is about. Both may be empty.
struct SupportTopic {
    QString tag;
    QString articleId;
};

namespace SupportRepository {

// Falls back on the copy that was stored last.
Task<ServerResult<SupportFaq>> fetchFaq();
Task<ServerResult<SupportTicketList>> fetchTickets();
Task<ServerResult<SupportTicketResult>> fetchTicket(QString ticketId);
Task<ServerResult<SupportTicketResult>> createTicket(QString body, SupportTopic topic);
Task<ServerResult<SupportTicketResult>> reply(QString ticketId, QString body);

// How long the player has to wait, when that is why a message was refused.
std::optional<std::chrono::seconds> cooldownIn(const ServerError& error);

} // namespace SupportRepository
