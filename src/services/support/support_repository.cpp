/*
 * Makes the help desk's calls and reads each reply into its record. The ticket calls share
 * ticketCall, as they answer with the same pair of ticket and cooldown; the questions alone are
 * also kept in the preferences.
 */
#include "services/support/support_repository.h"

#include "core/data/preferences.h"
#include "services/backend/rpc.h"

namespace SupportRepository {
namespace {

const PreferenceKey<QString> faqCacheKey{"support_faq_cache"};

// Takes its arguments by value, so the coroutine has its own when the caller, which only hands the
// task on, has returned.
Task<ServerResult<SupportTicketResult>> ticketCall(QString id, QJsonObject payload)
{
    co_return (co_await Rpc::callVerified(id, payload)).read(SupportTicketResult::fromJson);
}

} // namespace

Task<ServerResult<SupportFaq>> fetchFaq()
{
    const auto reply = co_await Rpc::callVerified("support_faq");
    const auto faq = reply.read(SupportFaq::fromJson);
    // Stored only after it could be read, so a malformed reply does not replace the last good
    // copy.
    if (faq)
        Preferences::set(faqCacheKey, encodeJson(reply->raw()));
    // A reply that came but could not be read ends here with its error; the stored copy serves
    // only when the call itself failed.
    if (reply)
        co_return faq;

    const auto stored = Json::parse(Preferences::get(faqCacheKey).value_or(QString()).toUtf8());
    // Without a usable copy the caller gets the error of the call.
    co_return stored && stored->isObject() ? RpcResult(*stored).read(SupportFaq::fromJson) : faq;
}

Task<ServerResult<SupportTicketList>> fetchTickets()
{
    co_return (co_await Rpc::callVerified("support_ticket_list")).read(SupportTicketList::fromJson);
}

Task<ServerResult<SupportTicketResult>> fetchTicket(QString ticketId)
{
    return ticketCall("support_ticket_get", {{"ticket_id", ticketId}});
}

Task<ServerResult<SupportTicketResult>> createTicket(QString body, SupportTopic topic)
{
    QJsonObject payload{{"body", body}};
    if (!topic.articleId.isEmpty())
        payload["article_id"] = topic.articleId;
    if (!topic.tag.isEmpty())
        payload["tag"] = topic.tag;
    return ticketCall("support_ticket_create", payload);
}

Task<ServerResult<SupportTicketResult>> reply(QString ticketId, QString body)
{
    return ticketCall("support_ticket_reply", {{"ticket_id", ticketId}, {"body", body}});
}

std::optional<std::chrono::seconds> cooldownIn(const ServerError& error)
{
    return error.names(ServerRefusal::supportCooldown) ? error.wait : std::nullopt;
}

} // namespace SupportRepository
