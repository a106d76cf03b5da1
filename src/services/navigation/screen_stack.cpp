/*
 * Keeps the layers in drawing order and takes each screen from entering to open to closed. push()
 * appends a layer, while retire() marks a screen closed at once but leaves its layer in place
 * until a scheduled end erases it, so layers() can hold more than openScreens(). Opening, closing
 * and the end of a transition lead to publish(), which works out what covers what and then
 * notifies.
 */
#include "services/navigation/screen_stack.h"

#include "core/async/frames.h"
#include "core/process_wide.h"

using Stage = Screen::Stage;

namespace {

Task<std::any> noResult()
{
    co_return {};
}

} // namespace

ScreenStack& ScreenStack::instance()
{
    return processWide<ScreenStack>();
}

Task<std::any> ScreenStack::push(std::shared_ptr<Screen> screen, QString routeName)
{
    if (!screen)
        return noResult();
    screen->m_routeName = std::move(routeName);
    // This tests the layers and not the open screens, so a screen pushed while the last one is
    // still leaving gets its entry time.
    if (m_layers.empty()) {
        screen->m_stage.set(Stage::open);
    } else {
        screen->m_transitionEnd = Clock::schedule(screen->entryDuration(), [this, entered = screen.get()] {
            entered->m_stage.set(Stage::open);
            publish();
        });
    }
    m_layers.push_back(screen);
    publish();
    announceWhenShown(screen);
    return screen->m_result.task();
}

Task<std::any> ScreenStack::replace(const std::vector<Screen*>& old, std::shared_ptr<Screen> screen, QString routeName)
{
    if (!screen)
        return noResult();
    // The old screens linger for the entry time of the new one, 260 ms for a page with the usual
    // times, so that they stay drawn beneath it. The null check comes first, or they would close
    // without a successor.
    for (Screen* replaced : old)
        retire(*replaced, Stage::replaced, screen->entryDuration(), {});
    return push(std::move(screen), std::move(routeName));
}

void ScreenStack::close(Screen& screen, std::any result)
{
    // A screen that nobody sees has nothing to animate, and must not show itself just to leave.
    retire(screen, Stage::leaving, screen.m_hidden.value() ? 0ms : screen.exitDuration(), std::move(result));
    publish();
}

void ScreenStack::back()
{
    if (Screen* screen = top())
        screen->onBack();
}

void ScreenStack::clear()
{
    // The local copy holds the screens until the function ends, so listeners find an empty stack
    // before these references go.
    const auto layers = std::exchange(m_layers, {});
    m_changed.notify();
}

std::vector<Screen*> ScreenStack::openScreens() const
{
    std::vector<Screen*> open;
    for (const auto& screen : m_layers) {
        if (!screen->isClosed())
            open.push_back(screen.get());
    }
    return open;
}

Screen* ScreenStack::top() const
{
    const auto open = openScreens();
    return open.empty() ? nullptr : open.back();
}

Task<> ScreenStack::announceWhenShown(std::weak_ptr<Screen> screen)
{
    co_await Frames::next();
    if (const auto shown = screen.lock(); shown && !shown->isClosed())
        shown->onShown();
}

void ScreenStack::retire(Screen& screen, Stage stage, Milliseconds lingering, std::any result)
{
    // A second close changes nothing: the first stage and result stand.
    if (screen.isClosed())
        return;
    screen.m_transitionEnd = Clock::schedule(lingering, [this, &screen] {
        const auto layers = m_layers; // keeps the screen alive until its view has gone
        std::erase_if(m_layers, [&](const auto& layer) { return layer.get() == &screen; });
        publish();
    });
    // The stage changes before the result is handed over, so code that this wakes finds the screen
    // closed, and a nested finish() returns early.
    screen.m_stage.set(stage);
    screen.m_result.complete(std::move(result));
    screen.onClosed();
}

void ScreenStack::publish()
{
    std::vector<Screen*> coverChanged;
    bool pageAbove = false;
    bool settledPageAbove = false;
    // Runs from the top down, since both flags depend on what lies above. With page A, dialog D
    // and an entering page P on top, D and A are covered at once but hidden only when P is open.
    // Closed layers are skipped, so a leaving page uncovers the screens beneath it immediately.
    for (auto layer = m_layers.rbegin(); layer != m_layers.rend(); ++layer) {
        Screen& screen = **layer;
        if (screen.isClosed())
            continue;
        if (screen.m_covered.value() != pageAbove)
            coverChanged.push_back(&screen);
        screen.m_covered.set(pageAbove);
        screen.m_hidden.set(settledPageAbove);
        pageAbove |= screen.isPage();
        settledPageAbove |= screen.isPage() && screen.m_stage.value() == Stage::open;
    }
    m_changed.notify();

    // Last, because a screen may answer by navigating.
    for (Screen* screen : coverChanged) {
        if (screen->m_covered.value())
            screen->onCovered();
        else
            screen->onUncovered();
    }
}
