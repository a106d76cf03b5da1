/*
 * Turns the shared toast, banner and snack bar values into what the layer shows. A toast runs from
 * onToastChanged(), which starts a one-second tick and an end timer, to leave(), which allows the
 * exit its time before AppTopToast::dismiss. toast() and banner() read the shared values afresh at
 * each call; the class itself keeps the seconds left, whether the toast is leaving and which of
 * the two lies on top.
 */
#include "widgets/toast/toast_view_model.h"

#include "core/data/enum_names.h"
#include "services/toast/snack_bar.h"

using std::chrono::floor;
using std::chrono::seconds;

namespace {

constexpr Milliseconds exitTime = 260ms;
constexpr double dismissDistance = 48;
constexpr double dismissSpeed = 420;
// The banner's bar is full until this much is left.
constexpr seconds bannerBarSpan = 1h;

constexpr auto glyphs =
    enumNames<ToastIcon>("check_circle", "error_outline", "wifi_off", "engineering", "info_outline", "lock",
                         "phonelink_lock", "schedule", "block", "monetization_on", "groups", "group_off", "search_off",
                         "hourglass_top", "mark_email_read", "edit_note", "edit", "card_giftcard", "bolt", "flag",
                         "person_remove", "delete", "logout", "play_circle_outline", "videocam_off");
static_assert(glyphs.names.size() == std::size_t(ToastIcon::noVideo) + 1, "every toast icon has one glyph");

double fractionOf(seconds part, seconds whole)
{
    return whole > 0s ? std::clamp(std::chrono::duration<double>(part) / whole, 0.0, 1.0) : 0;
}

} // namespace

ToastViewModel::ToastViewModel(QObject* parent)
    : ViewModel(parent)
{
    watch(AppTopToast::current(), [this] { onToastChanged(); });
    watch(AppTopToast::persistent(), [this] { onBannerChanged(); });
    follow(SnackBar::text());
    // The layer is built after the first frame, and may find a toast or the banner already up.
    if (AppTopToast::current().value())
        onToastChanged();
    if (AppTopToast::persistent().value())
        onBannerChanged();
}

ToastContent ToastViewModel::toast() const
{
    const auto& toast = AppTopToast::current().value();
    if (!toast)
        return {};
    // The bar counts whole seconds: a duration of 3.5 s is floored to 3, so it starts full and
    // stands at 2 / 3 after one tick.
    return {
        .shown = true,
        .icon = glyphs.nameOf(toast->options.icon),
        .message = toast->message,
        .countdown = QString::number(m_remaining.count()),
        .progress = fractionOf(m_remaining, floor<seconds>(toast->options.duration)),
    };
}

int ToastViewModel::exitDuration() const
{
    return exitTime.count();
}

ToastContent ToastViewModel::banner() const
{
    const auto& banner = AppTopToast::persistent().value();
    if (!banner)
        return {};
    ToastContent content{.shown = true, .icon = glyphs.nameOf(banner->icon), .message = banner->message};
    if (banner->countdownTarget) {
        // Worked out from the clock at each read, so the tick need only ask for a new read. With
        // 30 minutes left the bar is at 0.5.
        const auto remaining = timeBetween(Clock::now(), *banner->countdownTarget);
        content.countdown = AppTopToast::formatCountdown(remaining);
        content.progress = fractionOf(floor<seconds>(remaining), bannerBarSpan);
    }
    return content;
}

QString ToastViewModel::snackBar() const
{
    return SnackBar::text().value();
}

bool ToastViewModel::releaseDrag(QPointF offset, double speed)
{
    if (std::hypot(offset.x(), offset.y()) >= dismissDistance || speed >= dismissSpeed)
        leave();
    // Also true after a short, slow drag if the toast was already leaving.
    return m_leaving;
}

void ToastViewModel::onToastChanged()
{
    m_leaving = false;
    m_toastTick.stop();
    // This timer may hold the old toast's pending dismissal, which would otherwise take the new
    // toast away early.
    m_toastEnd.stop();
    const auto& toast = AppTopToast::current().value();
    if (toast) {
        m_bannerOnTop = false;
        m_remaining = floor<seconds>(toast->options.duration);
        m_toastTick.startRepeating(1s, [this] { update(m_remaining, std::max(m_remaining - 1s, 0s)); });
        m_toastEnd.start(toast->options.duration, [this] { leave(); });
    }
    Q_EMIT changed();
    if (toast)
        Q_EMIT toastStarted();
}

void ToastViewModel::onBannerChanged()
{
    const auto& banner = AppTopToast::persistent().value();
    // A banner that was not up goes on top; a change to one already shown leaves the order as it
    // is.
    if (!std::exchange(m_bannerShown, banner.has_value()))
        m_bannerOnTop = true;
    if (banner && banner->countdownTarget)
        m_bannerTick.startRepeating(1s, [this] { Q_EMIT changed(); });
    else
        m_bannerTick.stop();
    Q_EMIT changed();
}

void ToastViewModel::leave()
{
    // A second drag during the exit must not start its time over.
    if (m_leaving)
        return;
    m_toastTick.stop();
    // The end timer now waits for the exit, so the one stop() in onToastChanged() covers either
    // wait.
    m_toastEnd.start(exitTime, AppTopToast::dismiss);
    update(m_leaving, true);
}
