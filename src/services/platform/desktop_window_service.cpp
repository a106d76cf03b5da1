#include "services/platform/desktop_window_service.h"

#include "core/async/timer.h"
#include "core/platform/window_manager.h"
#include "core/process_wide.h"
#include "services/navigation/navigator.h"

namespace DesktopWindowService {
namespace {

// Where nothing grants full screen, each request causes another window event. The guard therefore gives up after a few
// requests in quick succession, until the window has been quiet for a while.
class FullscreenGuard {
public:
    void enforce(WindowManager& window)
    {
        window.lockSize();
        if (window.isFullScreen() || m_recentRequests == requestLimit)
            return;
        ++m_recentRequests;
        m_quiet.start(quietPeriod, [this] { m_recentRequests = 0; });
        window.enterFullScreen();
    }

private:
    static constexpr int requestLimit = 3;
    static constexpr auto quietPeriod = 1s;

    int m_recentRequests = 0;
    Timer m_quiet;
};

} // namespace

void enterFullScreen()
{
    auto* window = Platform::find<WindowManager>();
    if (!window)
        return;
    const auto enforce = [window] { processWide<FullscreenGuard>().enforce(*window); };
    window->setListener([enforce] { Clock::post(enforce); });
    enforce();
}

void configure()
{
    // Again, which changes nothing where the window is in full screen already.
    enterFullScreen();
    if (auto* window = Platform::find<WindowManager>())
        window->showAndFocus();
}

Task<> requestExit()
{
    if (co_await Navigator::push(Routes::exitDialog) != true)
        co_return;
    if (auto* window = Platform::find<WindowManager>())
        window->destroy();
}

} // namespace DesktopWindowService
