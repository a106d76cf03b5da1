/*
 * Gives a screen its texts and the address of the current server, and runs the backend's start-up
 * again when asked. The busy flag turns away further requests until that start-up ends.
 */
#include "features/system/server_without_game_view_model.h"

#include "features/system/system_texts.h"
#include "services/backend/backend_bootstrap.h"
#include "services/backend/backend_config.h"
#include "services/backend/missing_procedures.h"

ServerWithoutGameViewModel::ServerWithoutGameViewModel(QObject* parent)
    : ViewModel(parent)
{
}

QString ServerWithoutGameViewModel::title() const
{
    return SystemTexts::serverWithoutGame();
}

QString ServerWithoutGameViewModel::message() const
{
    return SystemTexts::serverWithoutGameMessage();
}

QString ServerWithoutGameViewModel::address() const
{
    // Isolated, so that a right-to-left line keeps the address in its own order.
    const QChar leftToRightIsolate(0x2066), popIsolate(0x2069);
    return SystemTexts::serverAddress(leftToRightIsolate + BackendConfig::current().nakamaBaseUrl() + popIsolate);
}

void ServerWithoutGameViewModel::retry()
{
    if (!m_busy)
        askAgain();
}

Task<> ServerWithoutGameViewModel::askAgain()
{
    // Set before the wait, since retry() can be called again while the start-up is suspended.
    update(m_busy, true);
    // Comes before the start-up, so that nothing noted during it is wiped.
    MissingProcedures::forget();
    co_await BackendBootstrap::init();
    update(m_busy, false);
}
