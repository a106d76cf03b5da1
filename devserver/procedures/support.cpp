// The help desk: the questions of data/support_faq.json, and each player's tickets. Staff answer through a switch.
#include "core/async/clock.h"
#include "devserver/accounts/accounts.h"
#include "devserver/procedures/family.h"
#include "devserver/wire/values.h"

#include <QFile>

namespace devserver {
namespace {

constexpr std::chrono::seconds cooldown = std::chrono::hours(24);
// A call that timed out is sent again; within this time the same text counts as the same message.
constexpr std::chrono::seconds repeatWindow(60);
// Counted in UTF-16 units, after the text is trimmed.
constexpr int longestMessage = 6000;

const QJsonObject& faq()
{
    static const auto questions = [] {
        QFile file(":/devserver/support_faq.json");
        file.open(QIODevice::ReadOnly);
        return Json::parse(file.readAll()).value().required<QJsonObject>();
    }();
    return questions;
}

// Most recently changed first.
std::vector<Json> ticketsOf(const Account& account)
{
    return Json(account.stateOf("support"))["tickets"].objects();
}

QJsonObject ticketOf(const Account& account, const QString& id)
{
    for (const auto& ticket : ticketsOf(account)) {
        if (ticket["id"].text() == id)
            return ticket.required<QJsonObject>();
    }
    throw Refusal{Refusal::notFound, "ticket not found"};
}

// Adds the ticket, or replaces the one with the same id, and restores the order that ticketsOf()
// promises.
void store(Account& account, const QJsonObject& ticket)
{
    auto tickets = ticketsOf(account);
    std::erase_if(tickets, [&](const Json& other) { return other["id"].raw() == ticket["id"]; });
    tickets.insert(tickets.begin(), ticket);
    // Sorting is needed although the ticket went in at the front, since readTicket() stores one
    // without a new time. Comparing the times as text works only while they are all written in one
    // format and time zone.
    std::ranges::sort(tickets, std::greater(), [](const Json& each) { return each["updated_at"].text(); });
    QJsonArray list;
    for (const auto& each : tickets)
        list.append(each.raw());
    account.state["support"]["tickets"] = list;
}

QDateTime lastChange(const Json& ticket)
{
    return QDateTime::fromString(ticket["updated_at"].text(), Qt::ISODate);
}

// One waiting ticket blocks the whole account, not just that ticket. A message sent an hour ago
// leaves 82,800 seconds. An answer from staff changes the status and so ends the block at once.
QJsonObject cooldownOf(const Account& account)
{
    for (const auto& ticket : ticketsOf(account)) {
        const auto remaining = secondsUntil(lastChange(ticket).addSecs(cooldown.count()));
        if (ticket["status"].text() == "waiting" && remaining > 0)
            return {{"blocked", true}, {"remaining_sec", remaining}, {"ticket_id", ticket["id"].raw()}};
    }
    return {{"blocked", false}};
}

QJsonObject resultOf(const Account& account, const QJsonObject& ticket)
{
    return {{"ticket", ticket}, {"cooldown", cooldownOf(account)}};
}

QJsonObject append(Account& account, QJsonObject ticket, const QString& sender, const QString& body,
                   const QString& status)
{
    const auto now = isoTime(Clock::now());
    auto messages = ticket["messages"].toArray();
    messages.append(QJsonObject{{"sender", sender}, {"body", body}, {"at", now}});
    ticket = merged(ticket, {{"messages", messages}, {"status", status}, {"updated_at", now}});
    // Stored first, because resultOf() reads the cooldown from the account: the reply to a new
    // message already reports the block that this message caused.
    store(account, ticket);
    return resultOf(account, ticket);
}

// The common path of new tickets and replies. A new ticket has no status yet, so it passes the
// check for closed ones, and it is stored only once append() is reached.
QJsonObject write(const Call& call, const QJsonObject& ticket)
{
    const auto body = call.payload["body"].text().trimmed();
    require(!body.isEmpty() && body.size() <= longestMessage, Refusal::invalidArgument, "invalid message");
    require(ticket["status"] != "closed", Refusal::failedPrecondition, "ticket closed");

    const Json wait = cooldownOf(call.account);
    if (!wait["blocked"].required<bool>())
        return append(call.account, ticket, "user", body, "waiting");

    // The text is compared with the ticket that blocks, not with the one passed in, since a
    // repeated creation arrives under a fresh id. Sent again after 20 seconds, it gets the first
    // ticket back and adds nothing; after 90 seconds it is refused. back() has a message to
    // return, as append() adds one whenever it sets a status.
    const Json waiting = ticketOf(call.account, wait["ticket_id"].text());
    const bool isRepeat = waiting["messages"].items().back()["body"].text() == body
        && timeBetween(lastChange(waiting), Clock::now()) < repeatWindow;
    if (isRepeat)
        return resultOf(call.account, waiting.required<QJsonObject>());
    throw Refusal{Refusal::exhausted,
                  QString("support cooldown active: %1").arg(wait["remaining_sec"].required<int>())};
}

Json entryOf(const QString& list, const QString& id)
{
    for (const auto& entry : Json(faq())[list].objects()) {
        if (entry["id"].text() == id)
            return entry;
    }
    return {};
}

QJsonObject createTicket(const Call& call)
{
    // Neither an unknown article nor an unknown tag is refused. The subject is the article's
    // title, else the tag's label, else the label of the "general" tag.
    const auto article = entryOf("articles", call.payload["article_id"].text());
    const auto tag = entryOf("tags", call.payload["tag"].text());
    QJsonObject ticket{{"id", newUuid(call.server.random())}, {"tag", tag["id"].text()}};
    for (const QString language : {"fa", "en", "ar", "tr"}) {
        const auto label = (tag.isAbsent() ? entryOf("tags", "general") : tag)["label_" + language];
        ticket["subject_" + language] = (article.isAbsent() ? label : article["title_" + language]).text();
    }
    return write(call, ticket);
}

QJsonObject replyToTicket(const Call& call)
{
    return write(call, ticketOf(call.account, call.payload["ticket_id"].text()));
}

QJsonObject readTicket(const Call& call)
{
    // The time of the last change stays as it is, so reading neither moves the ticket up the list
    // nor prolongs the cooldown.
    const auto ticket = merged(ticketOf(call.account, call.payload["ticket_id"].text()), {{"unread_user", 0}});
    store(call.account, ticket);
    return resultOf(call.account, ticket);
}

QJsonObject listTickets(const Call& call)
{
    int unread = 0;
    for (const auto& ticket : ticketsOf(call.account))
        unread += ticket["unread_user"].valueOr(0);
    return {{"tickets", call.account.stateOf("support")["tickets"].toArray()},
            {"cooldown", cooldownOf(call.account)},
            {"unread_total", unread}};
}

// Whom staff answer: the player named; else whoever holds the ticket named; else whoever has waited for an answer
// the shortest while; else whoever made the latest request. That alone would say little, as every client polls.
Account& answeredAccount(Server& server, const Json& arguments)
{
    if (const auto userId = arguments["user_id"].valueOr(QString()); !userId.isEmpty())
        return server.accounts().get(userId);
    const auto ticketId = arguments["ticket_id"].valueOr(QString());
    QString holder;
    // Empty text sorts before any time, so the first waiting ticket is taken, and later ones only
    // if they changed more recently: of waits since 10:00 and 10:05, the second wins.
    QString latestWait;
    for (const auto& account : server.accounts().all()) {
        for (const auto& ticket : ticketsOf(account)) {
            const bool waitsLonger = ticket["status"].text() != "waiting" || ticket["updated_at"].text() <= latestWait;
            if (ticketId.isEmpty() ? !waitsLonger : ticket["id"].text() == ticketId) {
                holder = account.id;
                latestWait = ticket["updated_at"].text();
            }
        }
    }
    // Only when no ticket was named: an unknown ticket id must be refused, not answered to some
    // other player.
    if (holder.isEmpty() && ticketId.isEmpty())
        holder = server.accounts().latestUserId;
    require(!holder.isEmpty(), Refusal::notFound, "ticket not found");
    return server.accounts().get(holder);
}

QJsonObject staffReply(Server& server, const Json& arguments)
{
    auto& account = answeredAccount(server, arguments);
    const auto tickets = ticketsOf(account);
    require(!tickets.empty(), Refusal::notFound, "ticket not found");
    // Without a ticket id this is the player's most recently changed ticket, whatever its status.
    // An id that is not among this player's tickets is refused by ticketOf().
    auto ticket = ticketOf(account, arguments["ticket_id"].valueOr(tickets.front()["id"].text()));
    ticket["unread_user"] = ticket["unread_user"].toInt() + 1;
    const auto status = arguments["close"].valueOr(false) ? "closed" : "answered";
    // Calls append() directly, because the length limit, the check for closed tickets and the
    // cooldown in write() apply to players only. Both statuses end the player's cooldown, but
    // "closed" also bars further replies from them.
    return append(account, ticket, "support", arguments["body"].required<QString>(), status);
}

const Registration support({
    .procedures = {{"support_faq", [](const Call&) { return faq(); }},
                   {"support_ticket_list", listTickets},
                   {"support_ticket_get", readTicket},
                   {"support_ticket_create", createTicket},
                   {"support_ticket_reply", replyToTicket}},
    .serverSwitches = {{"staff_reply", staffReply}},
});

} // namespace
} // namespace devserver
