// The state of the service: the health check with its maintenance and version notices, the access gate, and the
// procedures that are switched off.
#include "devserver/accounts/store.h"
#include "devserver/procedures/family.h"
#include "devserver/wire/realtime.h"

namespace devserver {
namespace {

QJsonObject ping(const Call& call)
{
    const auto& store = call.server.store();
    return ok({{"maintenance", store.read("maintenance")}, {"app_version", store.read("app_version")}});
}

QJsonObject presenceStats(const Call& call)
{
    return {{"online", call.server.realtime().onlineCount()}};
}

QJsonObject replace(Server& server, const QString& document, const Json& content)
{
    server.store().edit(document) = content.valueOr(QJsonObject());
    return ok();
}

// A plain game server without the game's own procedures answers every call of them as unknown; this plays one that
// lacks some of them ("off": ["player_sync"]) or all ("off": "all"). Without "off" every procedure is back.
QJsonObject switchProceduresOff(Server& server, const Json& arguments)
{
    QJsonObject off;
    if (arguments["off"].raw() == QJsonValue("all")) {
        off["all"] = true;
    } else {
        QJsonArray ids;
        for (const auto& id : arguments["off"].items())
            ids.append(id.required<QString>());
        off["ids"] = ids;
    }
    server.store().edit(proceduresOffDocument) = off;
    return ok();
}

const Registration status({
    .procedures = {{"ping", ping}, {"presence_stats", presenceStats}},
    .serverSwitches =
        {
            {"maintenance", [](Server& server, const Json& notice) { return replace(server, "maintenance", notice); }},
            {"app_version", [](Server& server, const Json& notice) { return replace(server, "app_version", notice); }},
            {"access", [](Server& server, const Json& gate) { return replace(server, "access", gate); }},
            {"procedures", switchProceduresOff},
        },
});

} // namespace
} // namespace devserver
