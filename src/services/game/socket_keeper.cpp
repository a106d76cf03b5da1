#include "services/game/socket_keeper.h"

#include "core/async/owner.h"
#include "core/platform/app_lifecycle.h"
#include "core/process_wide.h"
#include "services/backend/nakama_websocket_service.h"
#include "services/focus/game_focus_service.h"
#include "services/game/room_entry_lock.h"
#include "services/navigation/navigator.h"
#include "services/navigation/routes.h"
#include "services/navigation/screen_stack.h"

namespace {

// A table that is being entered holds the socket before its screen claims the focus.
bool isNeeded()
{
    return GameFocusService::isActive() || RoomEntryLock::isRunning();
}

class Keeper : public Owner {
public:
    Keeper()
    {
        const auto closeIfIdle = [] {
            if (!isNeeded())
                NakamaWebsocketService::disconnect();
        };
        watch(GameFocusService::phase(), closeIfIdle);
        watch(RoomEntryLock::running(), closeIfIdle);
        // The way home also closes one that nothing claimed: opened by a page that closed before it took the focus,
        // or that connected once the focus had gone.
        watch(ScreenStack::instance().changed(), [this, closeIfIdle] {
            const bool home = Navigator::isShowing(Routes::root.name);
            if (home && !m_atHome)
                closeIfIdle();
            m_atHome = home;
        });
        // A socket that slept with the device is not trusted with the next table.
        watch(appLifecycle(), [closeIfIdle](AppLifecycleState state) {
            if (state == AppLifecycleState::resumed)
                closeIfIdle();
        });
    }

private:
    bool m_atHome = false;
};

} // namespace

void SocketKeeper::start()
{
    processWide<Keeper>();
}
