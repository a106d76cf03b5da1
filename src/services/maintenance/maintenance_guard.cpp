/*
 * Chooses the words and the icon that explain maintenance or a lost server, and refuses new games
 * with them. message() serves the refusal and bannerMessage() the banner; both can show the
 * server's own message and otherwise fall back on the texts here, chosen by reachability and
 * phase.
 */
#include "services/maintenance/maintenance_guard.h"

#include "core/text/localized_text.h"
#include "services/focus/game_focus_service.h"
#include "services/maintenance/maintenance_service.h"

namespace MaintenanceGuard {
namespace {

constexpr LocalizedText upgradeSoon{
    .fa =
        "ارتقای سرور به‌زودی انجام می‌شود. بازی‌های جدید موقتاً غیرفعال است.",
    .en = "Server upgrade soon. New games are temporarily disabled.",
    .ar = "ترقية الخادم قريباً. الألعاب الجديدة متوقفة مؤقتاً.",
    .tr = "Sunucu yükseltmesi yakında. Yeni oyunlar geçici olarak kapalı.",
};
constexpr LocalizedText tryAgain{
    .fa = "لطفاً چند دقیقه دیگر دوباره تلاش کنید.",
    .en = "Please try again in a few minutes.",
    .ar = "يرجى المحاولة مرة أخرى بعد بضع دقائق.",
    .tr = "Lütfen birkaç dakika sonra tekrar deneyin.",
};
constexpr LocalizedText upgrading{
    .fa = "در حال ارتقای سرور هستیم. لطفاً چند دقیقه دیگر دوباره تلاش کنید.",
    .en = "Server upgrade in progress. Please try again in a few minutes.",
    .ar = "جاري ترقية الخادم. يرجى المحاولة مرة أخرى بعد بضع دقائق.",
    .tr = "Sunucu yükseltmesi sürüyor. Lütfen birkaç dakika sonra tekrar deneyin.",
};

const MaintenanceState& maintenance()
{
    return MaintenanceService::state().value();
}

// The caller's text is used only when the server is reachable and no upgrade is merely scheduled.
// In downtime message() thus says tryAgain and bannerMessage() says upgrading, while in the
// scheduled phase both fall back on upgradeSoon.
QString ownWords(const LocalizedText& otherwise)
{
    if (!maintenance().serverReachable)
        return reconnectingText();
    return maintenance().phase == MaintenancePhase::scheduled ? upgradeSoon() : otherwise();
}

} // namespace

bool tryBlockNewGame()
{
    // The block flag decides, not the phase, and a player who is already playing is not refused.
    if (!maintenance().blockNewGames || GameFocusService::isPlaying())
        return false;
    AppTopToast::show(message(), {.icon = icon(), .allowDuringPlay = true});
    return true;
}

QString message()
{
    return maintenance().message.shownOr(ownWords(tryAgain));
}

QString bannerMessage()
{
    // Reachability is checked first because the last notice is kept when the server is lost, and
    // its message would otherwise hide the reconnecting text.
    return maintenance().serverReachable ? maintenance().message.shownOr(ownWords(upgrading)) : reconnectingText();
}

ToastIcon icon()
{
    return maintenance().serverReachable ? ToastIcon::maintenance : ToastIcon::offline;
}

} // namespace MaintenanceGuard
