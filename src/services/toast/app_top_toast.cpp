/*
 * Publishes a passing toast and a lasting banner through two separate observables in one
 * process-wide state, so setting or clearing one leaves the other as it was. Nothing here times a
 * toast out: its duration travels with it in the options, and it stays current until it is
 * replaced or dismissed.
 */
#include "services/toast/app_top_toast.h"

#include "core/process_wide.h"
#include "services/focus/game_focus_service.h"

namespace AppTopToast {
namespace {

struct State {
    int generation = 0;
    Observable<std::optional<Toast>> toast;
    Observable<std::optional<PersistentBanner>> banner;
};

State& state()
{
    return processWide<State>();
}

} // namespace

void show(const QString& message, ToastOptions options)
{
    if (GameFocusService::isPlaying() && !options.allowDuringPlay)
        return;
    // The number rises with each toast that is shown and is not reset by dismiss, so the same
    // message shown twice gives two unequal values. A message dropped during play uses up no
    // number.
    state().toast.set(Toast{.generation = ++state().generation, .message = message, .options = options});
}

void dismiss()
{
    state().toast.set(std::nullopt);
}

const Observable<std::optional<Toast>>& current()
{
    return state().toast;
}

void showPersistent(PersistentBanner banner)
{
    state().banner.set(std::move(banner));
}

void dismissPersistent()
{
    state().banner.set(std::nullopt);
}

const Observable<std::optional<PersistentBanner>>& persistent()
{
    return state().banner;
}

QString formatCountdown(Milliseconds remaining)
{
    // A negative remainder counts as zero. 3,847,900 ms splits into 1 hour, 4 minutes and 7
    // seconds, the fraction is dropped, and the result is "1:04:07".
    const std::chrono::hh_mm_ss time(std::max(remaining, 0ms));
    const auto minutes = QString::asprintf("%02d:%02d", int(time.minutes().count()), int(time.seconds().count()));
    return time.hours() < 1h ? minutes : QString::number(time.hours().count()) + ':' + minutes;
}

} // namespace AppTopToast
