/*
 * Shows a ticket's messages, sends the player's draft and counts down the wait between messages. A
 * sent message and a loaded ticket both go through show(), which replaces the messages and the
 * cooldown together. A refusal that carries a wait goes to applyCooldown() directly and leaves the
 * messages as they are.
 */
#include "features/support/chat/support_conversation.h"

#include "features/support/support_texts.h"
#include "services/toast/app_top_toast.h"

SupportConversation::SupportConversation(SupportTopic topic, QObject* parent)
    : ViewModel(parent)
    , m_topic(std::move(topic))
{
}

void SupportConversation::show(const SupportTicketResult& result)
{
    m_ticket = result.ticket;
    std::vector<SupportMessageRow> rows;
    for (const auto& message : m_ticket->messages)
        rows.emplace_back(message.fromSupport, message.body,
                          message.at.isValid() ? formatAppDateTime(message.at) : QString());
    m_messages.replace(std::move(rows));
    // Also emits changed, which covers the new ticket's status and closed state; ticketShown
    // follows when everything is in place.
    applyCooldown(result.cooldown);
    Q_EMIT ticketShown();
}

void SupportConversation::applyCooldown(const SupportCooldown& cooldown)
{
    // Any earlier countdown ends first, so a result without a block also lifts the old one.
    m_cooldownTicker.stop();
    m_cooldownUntil.reset();
    if (cooldown.blocked) {
        // Kept as an end time, so late ticks cannot stretch the wait. With 90 seconds left at
        // 12:00:00 it is 12:01:30; ticks before that refresh the notice, and the first one from
        // then on clears it.
        m_cooldownUntil = Clock::now().addSecs(cooldown.remaining.count());
        m_cooldownTicker.startRepeating(1s, [this] {
            if (Clock::now() >= *m_cooldownUntil)
                applyCooldown({});
            else
                Q_EMIT changed();
        });
    }
    Q_EMIT changed();
}

QString SupportConversation::notice() const
{
    // Closed comes before the cooldown, because waiting does not reopen the ticket.
    if (closed())
        return SupportTexts::closed();
    return m_cooldownUntil ? SupportTexts::cooldownNotice(timeBetween(Clock::now(), *m_cooldownUntil)) : QString();
}

Task<> SupportConversation::sendDraft()
{
    if (m_sending || m_cooldownUntil || closed())
        co_return;
    const auto body = m_draft.trimmed();
    if (body.isEmpty())
        co_return AppTopToast::show(SupportTexts::writeFirst(), {.icon = ToastIcon::writeMessage});

    update(m_sending, true);
    const auto result = co_await (m_ticket ? SupportRepository::reply(m_ticket->id, body)
                                           : SupportRepository::createTicket(body, m_topic));
    update(m_sending, false);
    if (!result)
        co_return showFailure(result.error());

    // Cleared only after success, so a failed message can be sent again. It must come before
    // show(), whose changed signal tells QML that the draft is empty.
    m_draft.clear();
    show(*result);
    AppTopToast::show(SupportTexts::sent(), {.icon = ToastIcon::sent});
}

void SupportConversation::showFailure(const ServerError& error)
{
    const auto wait = SupportRepository::cooldownIn(error);
    if (!wait)
        return AppTopToast::show(SupportTexts::sendFailed(), {.icon = ToastIcon::failure});
    applyCooldown({.blocked = true, .remaining = *wait});
    AppTopToast::show(SupportTexts::cooldownNotice(*wait), {.icon = ToastIcon::waiting});
}
