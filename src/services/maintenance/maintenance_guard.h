// Refuses new games during maintenance, and finds the words for it.
#pragma once

#include "services/toast/app_top_toast.h"

namespace MaintenanceGuard {

// True when a new game must not start; the player has then been told why.
bool tryBlockNewGame();

QString message();
QString bannerMessage();
ToastIcon icon();

} // namespace MaintenanceGuard
