/*
 * Builds the HTTP requests to the game server and turns the replies into typed results. The
 * account calls describe a Request and pass it to exchange, which sends it, maps a failed response
 * to a ServerError and parses the rest. Remote procedures take two steps instead: rpc returns the
 * raw response, and readRpcReply unwraps it later. Opening or refreshing a session is authorized
 * with the server key, the other account calls and rpc with the player's token.
 */
#include "services/backend/nakama_api.h"

#include "services/backend/backend_config.h"

namespace NakamaApi {
namespace {

struct Request {
    QByteArray method = "POST";
    QString path;
    QByteArray authorization;
    // Undefined means that no body is sent, as for a GET. A JSON null would still be encoded and
    // sent.
    QJsonValue body = QJsonValue::Undefined;
    Milliseconds timeout = requestTimeout;
};

// Basic credentials with the server key as the user name and an empty password. The colon has to
// be there even so: the key abc travels as the Base64 of "abc:", which is YWJjOg==.
QByteArray clientKey()
{
    return "Basic " + (BackendConfig::current().nakamaServerKey.toUtf8() + ':').toBase64();
}

QByteArray bearer(const QString& token)
{
    return "Bearer " + token.toUtf8();
}

QUrl urlOf(const QString& path)
{
    return BackendConfig::current().nakamaBaseUrl() + path;
}

Task<HttpResponse> send(const Request& request)
{
    return Http::send({
        .method = request.method,
        .url = urlOf(request.path),
        .headers = {{"Authorization", request.authorization},
                    {"Content-Type", "application/json"},
                    {"Accept", "application/json"}},
        .body = request.body.isUndefined() ? QByteArray() : encodeJson(request.body),
        .timeout = request.timeout,
    });
}

// A successful reply without a body counts as an empty object, so calls that have nothing to
// return do not fail as bad JSON.
ServerResult<Json> parsed(const QByteArray& text)
{
    if (text.isEmpty())
        return Json(QJsonObject());
    if (const auto json = Json::parse(text))
        return *json;
    return ServerError{.message = "the reply is not JSON"};
}

// The request is taken by value because this is a coroutine: its frame must own the request while
// it is suspended, after the caller's temporary has gone.
Task<ServerResult<Json>> exchange(Request request)
{
    const auto response = co_await send(request);
    co_return response.isSuccess() ? parsed(response.body) : ServerError::of("request", response);
}

Task<ServerResult<Json>> changeDeviceLink(const QString& action, const QString& token, const QString& deviceId)
{
    return exchange({.path = "/v2/account/" + action + "/device",
                     .authorization = bearer(token),
                     .body = QJsonObject{{"id", deviceId}}});
}

} // namespace

Task<HttpResponse> healthCheck(Milliseconds timeout)
{
    return Http::send({.url = urlOf("/healthcheck"), .timeout = timeout});
}

Task<ServerResult<NakamaSession>> authenticate(Credentials credentials, Milliseconds timeout)
{
    // The kind picks the path and the shape of the body. A device sign-in that may create an
    // account goes to /v2/account/authenticate/device?create=true with only an id; an e-mail
    // sign-in sends the address and the password.
    const auto reply = co_await exchange({
        .path = QString("/v2/account/authenticate/%1?create=%2")
                    .arg(credentialKinds.nameOf(credentials.kind), credentials.create ? "true" : "false"),
        .authorization = clientKey(),
        .body = credentials.kind == Credentials::Kind::email
            ? QJsonObject{{"email", credentials.id}, {"password", credentials.password}}
            : QJsonObject{{"id", credentials.id}},
        .timeout = timeout,
    });
    co_return reply.read(NakamaSession::fromJson);
}

Task<ServerResult<NakamaSession>> refresh(QString refreshToken)
{
    const auto reply = co_await exchange({.path = "/v2/account/session/refresh",
                                          .authorization = clientKey(),
                                          .body = QJsonObject{{"token", refreshToken}}});
    co_return reply.read(NakamaSession::fromJson);
}

Task<ServerResult<NakamaAccount>> account(QString token)
{
    const auto reply = co_await exchange({.method = "GET", .path = "/v2/account", .authorization = bearer(token)});
    co_return reply.read([](const Json& json) {
        return NakamaAccount{.displayName = json["user"]["display_name"].text(), .email = json["email"].text()};
    });
}

Task<ServerResult<Json>> updateAccount(QString token, QJsonObject fields)
{
    return exchange({.method = "PUT", .path = "/v2/account", .authorization = bearer(token), .body = fields});
}

Task<ServerResult<Json>> linkDevice(QString token, QString deviceId)
{
    return changeDeviceLink("link", token, deviceId);
}

Task<ServerResult<Json>> unlinkDevice(QString token, QString deviceId)
{
    return changeDeviceLink("unlink", token, deviceId);
}

Task<HttpResponse> rpc(QString token, QString id, QByteArray payload, Milliseconds timeout)
{
    // The payload travels as a JSON string that holds JSON.
    return send({.path = "/v2/rpc/" + id,
                 .authorization = bearer(token),
                 .body = QString::fromUtf8(payload),
                 .timeout = timeout});
}

// Unwraps the payload in up to three steps. The body {"payload":"{\"a\":1}"} gives {"a":1}, since
// a string payload is parsed once more; a payload that is JSON already is used as it is, and a
// body without one is kept whole.
RpcResult readRpcReply(const QString& id, const HttpResponse& response)
{
    if (!response.isSuccess())
        return ServerError::of("rpc/" + id, response);

    auto reply = parsed(response.body);
    if (const auto payload = reply.valueOr({})["payload"]; !payload.isMissing())
        reply = payload.raw().isString() ? parsed(payload.text().toUtf8()) : payload;
    // Callers can count on an object: a bare value such as 5 becomes {"result":5}. An error from
    // the parsing above passes through read unchanged.
    return reply.read(
        [](const Json& value) -> Json { return value.isObject() ? value : QJsonObject{{"result", value.raw()}}; });
}

} // namespace NakamaApi
