/*
 * Searches and filters the one phrase table behind all(), with byId() as the common step for
 * resolving saved ids and chat texts.
 */
#include "hokm/chat/hokm_quick_messages.h"

namespace HokmQuickMessagesData {

QList<HokmQuickMessage> inCategory(HokmQuickMessageCategory category)
{
    QList<HokmQuickMessage> messages(all().begin(), all().end());
    messages.removeIf([&](const HokmQuickMessage& message) { return message.category != category; });
    return messages;
}

const HokmQuickMessage* byId(const QString& id)
{
    // The iterator outlives the temporary span, but the end check below needs all() to view the
    // same storage on each call.
    const auto found =
        std::ranges::find_if(all(), [&](const auto& message) { return id == QLatin1String(message.id); });
    return found == all().end() ? nullptr : &*found;
}

QList<HokmQuickMessage> recent(const QStringList& ids)
{
    QList<HokmQuickMessage> messages;
    // Order and duplicates of the ids are kept.
    for (const auto& id : ids) {
        if (const auto* message = byId(id))
            messages << *message;
    }
    return messages;
}

QString displayText(const QString& idOrText)
{
    const auto* message = byId(idOrText);
    return message ? message->text() : idOrText;
}

} // namespace HokmQuickMessagesData
