// The game server's HTTP interface, request by request. It keeps no state.
#pragma once

#include "core/data/enum_names.h"
#include "core/net/http.h"
#include "services/backend/nakama_session.h"
#include "services/backend/server_result.h"

struct NakamaAccount {
    QString displayName;
    QString email;
};

struct Credentials {
    enum class Kind { device, custom, email };

    Kind kind;
    // The device id, the custom id or the e-mail address.
    QString id;
    // Sent for the email kind only; the other kinds ignore it.
    QString password;
    // Left false, the request asks the server not to open an account for an unknown id.
    bool create = false;
};

// These names go into the request path, so they must stay in the order of Kind and in the server's
// spelling.
inline constexpr auto credentialKinds = enumNames<Credentials::Kind>("device", "custom", "email");

namespace NakamaApi {

inline constexpr Milliseconds requestTimeout = 10s;

Task<HttpResponse> healthCheck(Milliseconds timeout);

Task<ServerResult<NakamaSession>> authenticate(Credentials credentials, Milliseconds timeout = requestTimeout);
Task<ServerResult<NakamaSession>> refresh(QString refreshToken);

Task<ServerResult<NakamaAccount>> account(QString token);
Task<ServerResult<Json>> updateAccount(QString token, QJsonObject fields);
Task<ServerResult<Json>> linkDevice(QString token, QString deviceId);
Task<ServerResult<Json>> unlinkDevice(QString token, QString deviceId);

// Returns the response unread, whatever its status. Pass it to readRpcReply with the same id,
// which is used there to label the error.
Task<HttpResponse> rpc(QString token, QString id, QByteArray payload, Milliseconds timeout);
RpcResult readRpcReply(const QString& id, const HttpResponse& response);

} // namespace NakamaApi
