// Grants and charges that the server made on its own, each of which the player is told about once.
#pragma once

#include "core/async/event.h"
#include "core/async/task.h"
#include "services/backend/server_message.h"

struct WalletInboxItem {
    QString id;
    QString currency;
    qint64 delta = 0;
    ServerMessage message;

    static WalletInboxItem fromJson(const Json& json);
    bool isCoinGrant() const { return currency == "coins" && delta > 0; }
};

namespace WalletInboxService {

void applyFromServer(const Json& inbox);

std::vector<WalletInboxItem> unpromptedPending();
bool hasUnpromptedItems();
// A frame after unprompted items have come in.
const Event<>& promptDue();

// Before an item's dialog is queued, and after it has closed.
void markPrompted(const QString& id);
// For an item whose dialog went with its page before the player saw it, so that it is shown on a later occasion.
void unmarkPrompted(const QString& id);
Task<> acknowledge(QString id);

void resetForSignOut();

} // namespace WalletInboxService
