// What the game server pushes over the socket.
#pragma once

#include "core/data/json.h"

struct MatchData {
    QString matchId;
    int opCode = 0;
    QByteArray data;

    // The data as JSON; absent when it is malformed.
    Json body() const { return Json::parse(data).value_or(Json()); }
};

struct ServerNotification {
    int code = 0;
};
