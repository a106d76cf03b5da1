// Refuses new games during maintenance, and finds the words for it.
#pragma once

#include "core/text/localized_text.h"
#include "services/toast/app_top_toast.h"

namespace MaintenanceGuard {

// Also what the table says while its link is down.
inline constexpr LocalizedText reconnectingText{
    .fa = "درحال تلاش مجدد برای اتصال به سرور",
    .en = "Trying to reconnect to the server",
    .ar = "جاري إعادة محاولة الاتصال بالخادم",
    .tr = "Sunucuya yeniden bağlanılıyor",
};

// True when a new game must not start; the player has then been told why.
bool tryBlockNewGame();

QString message();
QString bannerMessage();
ToastIcon icon();

} // namespace MaintenanceGuard
