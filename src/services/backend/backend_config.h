// Where the game server is, read once from the asset config/backend.json.
#pragma once

#include "core/logging/log_config.h"

struct BackendConfig {
    QString nakamaHost = "127.0.0.1";
    int nakamaPort = 7350;
    bool useTls = false;
    QString nakamaServerKey;
    // The made-up e-mail addresses of username accounts end in this. It must be the server's too.
    QString userAddressDomain = "users.hokm.invalid";
    LogConfig logging;

    QString nakamaBaseUrl() const;

    // A value of the wrong type discards the file's profiles; the port, key and logging read before it stay.
    static BackendConfig fromJson(const Json& file);

    // Loads the asset on the first call and hands its logging section to the log.
    static void init();
    static const BackendConfig& current();
};
