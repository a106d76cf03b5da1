#include "app/app_bootstrap.h"

#include "core/async/frames.h"
#include "core/process_wide.h"
#include "services/backend/backend_config.h"
#include "services/locale/locale_service.h"
#include "services/platform/desktop_window_service.h"
#include "services/platform/keep_screen_on_service.h"

namespace AppBootstrap {
namespace {

struct State {
    std::optional<Task<>> localReady;
};

Task<> initLocalServices()
{
    co_await Frames::next();

    // The game can be played without either.
    runGuarded(DesktopWindowService::configure);
    runGuarded(KeepScreenOnService::enable);

    BackendConfig::init();
    LocaleService::init();
}

Task<> goOnline()
{
    co_await localReady();
}

} // namespace

void start()
{
    processWide<State>().localReady = initLocalServices();
    goOnline();
}

Task<> localReady()
{
    return processWide<State>().localReady.value();
}

} // namespace AppBootstrap
