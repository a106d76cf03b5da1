/*
 * Gives the host a new ClientApp through an exported C function.
 */
#include "app/client_app.h"

extern "C" Q_DECL_EXPORT HostedApp* hostview_app_main(const AppHost& host)
{
    return new ClientApp(host);
}

static_assert(std::is_same_v<decltype(hostview_app_main), AppEntry>);
