// A family of remote procedures: one file in this folder, which registers what it answers and what it wants to hear.
#pragma once

#include "devserver/accounts/account.h"
#include "devserver/server.h"
#include "devserver/wire/refusal.h"

namespace devserver {

struct Settlement;

struct Call {
    Server& server;
    Account& account;
    Json payload;

    QString deviceId() const { return payload["device_id"].text(); }
    // Runs `work` once for the payload's "idempotency_key"; a repeated call gets the first reply again.
    QJsonObject once(const std::function<QJsonObject()>& work) const;
};

// Refuses by throwing Refusal, or JsonError for a payload of the wrong shape. Nothing is rolled back: check first.
using Procedure = QJsonObject (*)(const Call&);

struct Family {
    std::map<QString, Procedure> procedures;
    // Control switches for one account: the payload's "user_id", else whoever made the latest request.
    std::map<QString, Procedure> accountSwitches;
    std::map<QString, QJsonObject (*)(Server&, const Json&)> serverSwitches;

    // The family's members of the replies to player_sync and profile_get.
    QJsonObject (*playerSync)(Server&, Account&) = nullptr;
    QJsonObject (*publicProfile)(Server&, const Account&) = nullptr;
    // For each person at the end of a match: the first may still change the rewards, the second comes once they are
    // paid.
    void (*settling)(Server&, Account&, Settlement&) = nullptr;
    void (*matchFinished)(Server&, Account&, const Settlement&) = nullptr;
    void (*accountDeleting)(Server&, Account&) = nullptr;
};

// Define one at namespace scope.
struct Registration {
    explicit Registration(Family family);
};

// The store's record of the procedures that the switch of that name has turned off.
inline constexpr QLatin1String proceduresOffDocument("procedures_off");

namespace Families {

const std::vector<Family>& all();
// Null when there is none of that id, or when it is switched off.
Procedure procedure(Server& server, const QString& id);
QJsonObject flip(Server& server, const QString& switchName, const Json& arguments);

template <class Hook, class... Arguments>
void tell(Hook Family::* hook, Arguments&... arguments)
{
    for (const auto& family : all()) {
        if (family.*hook)
            (family.*hook)(arguments...);
    }
}

} // namespace Families

// `object` with the members of `more` added.
QJsonObject merged(QJsonObject object, const QJsonObject& more);
QJsonObject ok(const QJsonObject& more = {});
// A refusal that travels as a successful reply.
QJsonObject notOk(const QString& error);

} // namespace devserver
