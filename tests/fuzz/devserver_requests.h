// What the fuzz targets of the local server share: a signed-in guest, and the input read a line at a time.
#pragma once

#include "core/data/json.h"
#include "devserver/server.h"
#include "services/backend/backend_config.h"

inline QByteArray clientKey()
{
    return "Basic " + (BackendConfig::current().nakamaServerKey.toUtf8() + ':').toBase64();
}

inline QByteArray signInAsGuest(devserver::Server& server)
{
    const auto reply = server.handle({.method = "POST",
                                      .url = QUrl("http://localhost/v2/account/authenticate/device?create=true"),
                                      .headers = {{"authorization", clientKey()}},
                                      .body = R"({"id":"fuzzing-device-0001"})"});
    return Json::parse(reply.body).value_or(Json())["token"].text().toUtf8();
}

inline QByteArray takeLine(QByteArray& text)
{
    const auto end = text.indexOf('\n');
    auto line = text.left(end < 0 ? text.size() : end);
    text.remove(0, end < 0 ? text.size() : end + 1);
    return line;
}
