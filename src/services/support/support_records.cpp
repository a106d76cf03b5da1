/*
 * Turns the server's replies into the help desk's records. Lists go through listOf with one reader
 * per record, and the larger records are built from the smaller: a ticket list and a ticket result
 * both use the readers of the ticket and the cooldown. Messages and subjects also pass through
 * OutsideText, with a limit for a paragraph or a line.
 */
#include "services/support/support_records.h"

#include "core/text/language.h"
#include "core/text/outside_text.h"

namespace {

// Entries that are not objects are passed over.
template <class Read>
auto listOf(const Json& array, Read read)
{
    // The call inside decltype is not run; it only names the type that the reader returns.
    std::vector<decltype(read(array))> records;
    for (const auto& entry : array.items()) {
        if (entry.isObject())
            records.push_back(read(entry));
    }
    return records;
}

QDateTime momentOf(const Json& json)
{
    // Text that is not an ISO date gives an invalid QDateTime, not an error. A time with an offset
    // is converted, so 03:30+03:30 becomes 00:00 UTC.
    return QDateTime::fromString(json.text(), Qt::ISODate).toUTC();
}

SupportCategory readCategory(const Json& json)
{
    return {.id = json["id"].text(), .title = SupportText::fromJson(json, "title"), .order = json["order"].valueOr(0)};
}

SupportArticle readArticle(const Json& json)
{
    return {
        .id = json["id"].text(),
        .categoryId = json["category_id"].text(),
        .title = SupportText::fromJson(json, "title"),
        .body = SupportText::fromJson(json, "body"),
        .tag = json["tag"].text(),
    };
}

SupportTag readTag(const Json& json)
{
    return {json["id"].text(), SupportText::fromJson(json, "label"), SupportText::fromJson(json, "action")};
}

SupportMessage readMessage(const Json& json)
{
    // Any sender but the exact word "support" counts as the player's side.
    return {.fromSupport = json["sender"].text() == "support",
            .body = OutsideText::shown(json["body"].text(), OutsideText::longestParagraph),
            .at = momentOf(json["at"])};
}

// A ticket's subject is shown on one line of the list, whoever wrote it.
SupportText readSubject(const Json& json)
{
    auto subject = SupportText::fromJson(json, "subject");
    for (auto* text : {&subject.fa, &subject.en, &subject.ar, &subject.tr})
        *text = OutsideText::shown(*text, OutsideText::longestLine);
    return subject;
}

} // namespace

SupportText SupportText::fromJson(const Json& json, const QString& key)
{
    return {json[key + "_fa"].text(), json[key + "_en"].text(), json[key + "_ar"].text(), json[key + "_tr"].text()};
}

QString SupportText::operator()() const
{
    // The language's number is the index, so the array has to keep the order of the Language
    // values.
    const auto own = std::array{fa, en, ar, tr}[static_cast<std::size_t>(currentLanguage())];
    // A missing Persian text stays empty, while the other languages turn to English, which may be
    // empty as well.
    return own.isEmpty() && currentLanguage() != Language::fa ? en : own;
}

SupportFaq SupportFaq::fromJson(const Json& reply)
{
    SupportFaq faq{listOf(reply["categories"], readCategory), listOf(reply["articles"], readArticle),
                   listOf(reply["tags"], readTag)};
    // A category without an order counts as 0 and comes before those with positive numbers. The
    // sort is not stable, so categories with equal numbers may change places.
    std::ranges::sort(faq.categories, {}, &SupportCategory::order);
    return faq;
}

std::vector<SupportArticle> SupportFaq::articlesOf(const QString& categoryId) const
{
    // Works on a copy, so the record keeps its articles and those found stay in the server's
    // order.
    auto found = articles;
    std::erase_if(found, [&](const SupportArticle& article) { return article.categoryId != categoryId; });
    return found;
}

std::optional<SupportTag> SupportFaq::tagById(const QString& id) const
{
    const auto found = std::ranges::find(tags, id, &SupportTag::id);
    // An empty id finds nothing, even if a tag was read with an empty id itself.
    return id.isEmpty() || found == tags.end() ? std::nullopt : std::optional(*found);
}

SupportTicket SupportTicket::fromJson(const Json& json)
{
    // The names follow the order of the enum's values. A status that is none of them is read as
    // waiting, so the ticket counts as open.
    constexpr auto statuses = enumNames<SupportTicketStatus>("waiting", "answered", "closed");
    return {
        .id = json["id"].text(),
        .subject = readSubject(json),
        .status = statuses.parse(json["status"].text()).value_or(SupportTicketStatus::waiting),
        .tag = json["tag"].text(),
        .updatedAt = momentOf(json["updated_at"]),
        .unreadUser = json["unread_user"].valueOr(0),
        .messages = listOf(json["messages"], readMessage),
    };
}

SupportCooldown SupportCooldown::fromJson(const Json& json)
{
    // The value is dropped; the call is there for its check that a cooldown, if given, is an
    // object.
    json.optional<QJsonObject>();
    return {
        .blocked = json["blocked"].valueOr(false),
        .remaining = std::chrono::seconds(json["remaining_sec"].valueOr(0)),
        .ticketId = json["ticket_id"].text(),
    };
}

SupportTicketList SupportTicketList::fromJson(const Json& reply)
{
    return {listOf(reply["tickets"], SupportTicket::fromJson), SupportCooldown::fromJson(reply["cooldown"]),
            reply["unread_total"].valueOr(0)};
}

SupportTicketResult SupportTicketResult::fromJson(const Json& reply)
{
    // A reply without a ticket is read as an empty object, which gives a ticket with status
    // waiting and nothing unread.
    return {SupportTicket::fromJson(reply["ticket"].valueOr(QJsonObject())),
            SupportCooldown::fromJson(reply["cooldown"])};
}
