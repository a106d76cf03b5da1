/*
 * Tracks the inbox items the server has sent and which of them already have a dialog. Items arrive
 * through applyFromServer, are announced by promptDue, and are marked while their dialog is queued
 * or open; acknowledge then tells the server and forgets them.
 */
#include "services/wallet/wallet_inbox_service.h"

#include "core/async/frames.h"
#include "core/async/waiting.h"
#include "core/process_wide.h"
#include "services/backend/rpc.h"

WalletInboxItem WalletInboxItem::fromJson(const Json& json)
{
    return {
        .id = json["id"].text(),
        .currency = json["currency"].valueOr<QString>("coins"),
        .delta = json["delta"].valueOr<qint64>(0),
        .message = ServerMessage::fromJson(json),
    };
}

namespace WalletInboxService {
namespace {

struct State {
    std::vector<WalletInboxItem> pending;
    std::set<QString> promptedIds;
    SingleFlight<> announcing;
    Event<> promptDue;
};

State& state()
{
    return processWide<State>();
}

Task<> announce()
{
    co_await Frames::next();
    // Checked again because the items may have been marked, acknowledged or cleared during the
    // frame that has passed.
    if (hasUnpromptedItems())
        state().promptDue.notify();
}

} // namespace

void applyFromServer(const Json& inbox)
{
    // The list is replaced as a whole but promptedIds is kept, so an item that is sent again while
    // its dialog is open does not count as unprompted.
    state().pending = readEach(inbox, WalletInboxItem::fromJson);
    // Items are marked and acknowledged by id, and acknowledge ignores an empty one, so an item
    // without an id could never be finished.
    std::erase_if(state().pending, [](const auto& item) { return item.id.isEmpty(); });
    if (hasUnpromptedItems())
        state().announcing.run(announce);
}

std::vector<WalletInboxItem> unpromptedPending()
{
    auto items = state().pending;
    std::erase_if(items, [](const auto& item) { return state().promptedIds.contains(item.id); });
    return items;
}

bool hasUnpromptedItems()
{
    return !unpromptedPending().empty();
}

const Event<>& promptDue()
{
    return state().promptDue;
}

void markPrompted(const QString& id)
{
    state().promptedIds.insert(id);
}

void unmarkPrompted(const QString& id)
{
    state().promptedIds.erase(id);
}

// The id is taken by value because it is used again after the wait, when a caller's string might
// be gone.
Task<> acknowledge(QString id)
{
    if (id.isEmpty())
        co_return;
    co_await Rpc::send("inbox_ack", {{"id", id}});
    // The id stays in promptedIds during the wait, so the item is not offered again before it has
    // left `pending`.
    std::erase_if(state().pending, [&](const auto& item) { return item.id == id; });
    state().promptedIds.erase(id);
}

void resetForSignOut()
{
    state().pending.clear();
    state().promptedIds.clear();
}

} // namespace WalletInboxService
