// What the server last said about this version of the client.
#pragma once

#include "services/backend/server_message.h"

struct AppVersionState {
    bool updateRequired = false;
    // Texts that the server leaves out are empty.
    QString minVersion;
    QString latestVersion;
    QString storeUrl;
    QString channel;
    ServerMessage serverMessage;

    QString channelKey() const;
    QString message() const;
    QString updateUrl() const;

    bool operator==(const AppVersionState&) const = default;
};

namespace AppVersionService {

const Observable<AppVersionState>& state();
// A missing notice means that no update is required.
void applyFromJson(const Json& notice);

QJsonObject pingPayload();
QString updateButtonLabel();

} // namespace AppVersionService
