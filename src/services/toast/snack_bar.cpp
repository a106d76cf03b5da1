/*
 * Keeps one line of text for the whole process, which each call replaces and which a timer started
 * along with it clears after four seconds.
 */
#include "services/toast/snack_bar.h"

#include "core/async/timer.h"
#include "core/process_wide.h"

namespace SnackBar {
namespace {

constexpr auto shownFor = 4s;

struct State {
    Observable<QString> text;
    Timer removal;
};

State& state()
{
    return processWide<State>();
}

} // namespace

void show(const QString& text)
{
    state().text.set(text);
    state().removal.start(shownFor, [] { state().text.set({}); });
}

const Observable<QString>& text()
{
    return state().text;
}

} // namespace SnackBar
