// Whether the server has blocked the account, and the support conversation about it.
#pragma once

#include "core/async/observable.h"
#include "core/async/task.h"

#include <QString>

namespace AccountBlockedService {

const Observable<bool>& isBlocked();
// Lifting the block also forgets the conversation.
void applyFromServer(bool blocked);
Task<> refreshFromServer();

void saveSupportTicketId(const QString& id);
// Empty when there is none.
QString readSupportTicketId();

} // namespace AccountBlockedService
