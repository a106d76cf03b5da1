/*
 * Turns an HTTP request into a response. answerRequest() checks the method, then sends procedure
 * calls to answerRpc(), the video to sampleVideo() and the rest to answerRoute(), which covers the
 * health check, the control switches and the account routes. Code below throws Refusal, and
 * errorAnswer() gives it a status and a body whose shape depends on who refused. The credential
 * helpers are shared by these paths.
 */
#include "devserver/wire/http_api.h"

#include "devserver/accounts/accounts.h"
#include "devserver/procedures/family.h"
#include "devserver/wire/account_api.h"
#include "devserver/wire/tokens.h"

#include <QFile>

namespace devserver {
namespace {

using enum Refusal::Code;

constexpr QLatin1String rpcPrefix("/v2/rpc/");
constexpr QLatin1String controlPrefix("/control/");

// A row of the route table. Exactly one of the two handlers is set in each row, and answerRoute()
// picks the credentials to demand by which one it is.
struct Route {
    const char* method;
    const char* path;
    // One of the two, by the credentials that the call needs.
    QJsonObject (*withClientKey)(Server&, const QUrlQuery&, const Json&) = nullptr;
    QJsonObject (*withToken)(Server&, Account&, const Json&) = nullptr;
};

// A path may stand in several rows, one for each method, as /v2/account does for GET and PUT.
constexpr std::array routes{
    Route{"POST", "/v2/account/authenticate/device", authenticateDevice},
    Route{"POST", "/v2/account/authenticate/custom", authenticateCustom},
    Route{"POST", "/v2/account/authenticate/email", authenticateEmail},
    Route{"POST", "/v2/account/session/refresh", refreshSession},
    Route{"GET", "/v2/account", nullptr, readAccount},
    Route{"PUT", "/v2/account", nullptr, updateAccount},
    Route{"POST", "/v2/account/link/device", nullptr, linkDevice},
    Route{"POST", "/v2/account/unlink/device", nullptr, unlinkDevice},
};

int statusOf(Refusal::Code code)
{
    // A code missing from this map makes at() throw std::out_of_range while an error is being
    // answered, so a new code needs its row here.
    static const std::map<Refusal::Code, int> statuses{
        {invalidArgument, 400}, {failedPrecondition, 400}, {unauthenticated, 401}, {permissionDenied, 403},
        {notFound, 404},        {alreadyExists, 409},      {exhausted, 429},       {internal, 500},
        {unimplemented, 501},   {unavailable, 503}};
    return statuses.at(code);
}

// Input of the wrong shape is the caller's fault.
QJsonObject strictly(const std::function<QJsonObject()>& answer)
{
    try {
        return answer();
    } catch (const JsonError& error) {
        throw Refusal{invalidArgument, error.what()};
    }
}

Json parsed(const QByteArray& text)
{
    // An empty body counts as an empty object, so a call without arguments need not send one.
    const auto json = Json::parse(text.isEmpty() ? "{}" : text);
    require(json.has_value(), invalidArgument, "unexpected EOF");
    return *json;
}

QByteArray authorizationOf(const HttpRequest& request)
{
    // Header names are compared without regard to case, as HTTP requires, which is why this walks
    // the headers.
    for (const auto& [name, value] : request.headers.asKeyValueRange()) {
        if (name.compare("authorization", Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

void requireClientKey(const Server& server, const HttpRequest& request)
{
    const auto given = authorizationOf(request);
    require(!given.isEmpty(), unauthenticated, "Server key required");
    // Basic credentials with the key as the user name and an empty password: a key "abc" is sent
    // as the Base64 of "abc:".
    require(given == "Basic " + (server.options().clientKey.toUtf8() + ':').toBase64(), unauthenticated,
            "Server key invalid");
}

void requireSmallBody(const HttpRequest& request)
{
    require(request.body.size() <= largestBody, invalidArgument, "http: request body too large");
}

HttpResponse runProcedure(Procedure procedure, Server& server, Account& account, const QByteArray& payload, bool bare)
{
    try {
        // The payload is parsed inside this try, so malformed input is answered as the procedure's
        // own refusal and not as one of the call around it.
        const auto result = encodeJson(strictly([&] { return procedure({server, account, parsed(payload)}); }));
        // A result {"a":1} goes out as it is when bare. Otherwise it is wrapped as a text:
        // {"payload":"{\"a\":1}"}.
        return {.status = 200, .body = bare ? result : encodeJson(QJsonObject{{"payload", QString(result)}})};
    } catch (const Refusal& refusal) {
        return errorAnswer(refusal, Refuser::procedure);
    }
}

HttpResponse answerRpc(Server& server, const HttpRequest& request)
{
    try {
        // Separates a missing header from a bad one: any other header without a valid bearer token
        // is refused by accountOfToken() in the next step.
        require(!authorizationOf(request).isEmpty(), unauthenticated, "Auth token or HTTP key required");
        auto& account = accountOfToken(server, bearerTokenOf(request));
        // The name is lowered before the lookup, so callers may write it in any case.
        const auto procedure = Families::procedure(server, request.url.path().mid(rpcPrefix.size()).toLower());
        require(procedure, notFound, "RPC function not found");
        const QUrlQuery query(request.url);
        // Only the presence of `unwrap` matters, so "unwrap=false" is bare too.
        const bool isBare = query.hasQueryItem("unwrap");
        // A GET has no body: its payload is the text of its query's `payload`, a string already.
        if (request.method == "GET")
            return runProcedure(procedure, server, account,
                                query.queryItemValue("payload", QUrl::FullyDecoded).toUtf8(), isBare);
        requireSmallBody(request);
        if (isBare)
            return runProcedure(procedure, server, account, request.body, true);

        // Without `unwrap` the body is a JSON text that itself holds JSON, such as "{\"a\":1}"
        // with its quotes. Unparsable bodies and plain objects both end in the refusal below.
        const auto payload = Json::parse(request.body).value_or(Json()).ifType<QString>();
        require(payload.has_value(), invalidArgument, "json: cannot unmarshal object into Go value of type string");
        return runProcedure(procedure, server, account, payload->toUtf8(), false);
    } catch (const Refusal& refusal) {
        return errorAnswer(refusal, Refuser::procedureCall);
    }
}

QJsonObject answerRoute(Server& server, const HttpRequest& request)
{
    const auto path = request.url.path();
    // Answered before any credentials or method are looked at.
    if (path == "/healthcheck")
        return {};
    // With the control option off, these paths fall through to the route search and get the same
    // 404 as an unknown path.
    if (server.options().control && path.startsWith(controlPrefix)) {
        require(request.method == "POST", unimplemented, "Method Not Allowed");
        requireClientKey(server, request);
        requireSmallBody(request);
        return server.control(path.mid(controlPrefix.size()), parsed(request.body));
    }

    // Two searches, to tell an unknown path from a known one with the wrong method: DELETE on
    // /v2/account passes this one and is refused by the next with 501.
    require(std::ranges::any_of(routes, [&](const Route& own) { return path == own.path; }), notFound, "Not Found");
    const auto route = std::ranges::find_if(
        routes, [&](const Route& own) { return path == own.path && request.method == own.method; });
    require(route != routes.end(), unimplemented, "Method Not Allowed");
    requireSmallBody(request);
    if (route->withClientKey) {
        requireClientKey(server, request);
        return route->withClientKey(server, QUrlQuery(request.url), parsed(request.body));
    }
    require(!authorizationOf(request).isEmpty(), unauthenticated, "Auth token required");
    auto& account = accountOfToken(server, bearerTokenOf(request));
    return route->withToken(server, account, parsed(request.body));
}

constexpr QLatin1String sampleVideoPath("/media/sample_video.avi");

// The methods of the procedures and of the video; the account's routes name their own and the switches take POST.
// A procedure runs for a GET as for a POST, as the game server's do, and for nothing else: a HEAD would run it only
// to drop its reply.
bool takesMethod(const QString& path, const QByteArray& method)
{
    if (path.startsWith(rpcPrefix))
        return method == "GET" || method == "POST";
    if (path == sampleVideoPath)
        return method == "GET" || method == "HEAD";
    // Not a promise that the method fits: answerRoute() makes its own check for these paths.
    return true;
}

HttpResponse sampleVideo(const Server& server)
{
    QFile file(server.options().sampleVideoFile);
    // A file that cannot be opened is reported as not found, whatever the cause.
    if (!file.open(QFile::ReadOnly))
        return errorAnswer({notFound, "Not Found"}, Refuser::server);
    return {.status = 200, .body = file.readAll()};
}

bool isProcedureCall(const HttpRequest& request)
{
    return request.url.path().startsWith(rpcPrefix);
}

} // namespace

HttpResponse errorAnswer(const Refusal& refusal, Refuser refuser)
{
    QJsonObject body{{"code", refusal.code}, {"message", refusal.message}};
    // A refused call carries its message again under `error`, a refusal by the procedure itself
    // carries an empty object there, and the server's other refusals have no such member.
    if (refuser == Refuser::procedureCall)
        body["error"] = refusal.message;
    else if (refuser == Refuser::procedure)
        body["error"] = QJsonObject();
    return {.status = statusOf(refusal.code), .body = encodeJson(body)};
}

HttpResponse answerRequest(Server& server, const HttpRequest& request)
{
    if (!takesMethod(request.url.path(), request.method))
        return errorAnswer({unimplemented, "Method Not Allowed"}, Refuser::server);
    if (isProcedureCall(request))
        return answerRpc(server, request);
    if (request.url.path() == sampleVideoPath)
        return sampleVideo(server);
    try {
        // strictly() turns a JsonError into a Refusal inside this try, so input of the wrong shape
        // ends as a 400 here.
        return {.status = 200, .body = encodeJson(strictly([&] { return answerRoute(server, request); }))};
    } catch (const Refusal& refusal) {
        return errorAnswer(refusal, Refuser::server);
    }
}

HttpResponse refusedRequest(const HttpRequest& request, const Refusal& refusal)
{
    return errorAnswer(refusal, isProcedureCall(request) ? Refuser::procedureCall : Refuser::server);
}

// Differs from refusedRequest() for procedure calls only: the procedure has already run, so the
// error takes the shape of its own refusals.
HttpResponse refusedAfterRunning(const HttpRequest& request, const Refusal& refusal)
{
    return errorAnswer(refusal, isProcedureCall(request) ? Refuser::procedure : Refuser::server);
}

HttpResponse refusedConnection(const Refusal& refusal)
{
    return errorAnswer(refusal, Refuser::server);
}

QString streamedFileOf(const Server& server, const HttpRequest& request)
{
    // Goes by the same rule as answerRequest(), so a method refused there names no file here. The
    // path is empty for anything but the video.
    const bool isVideo = request.url.path() == sampleVideoPath && takesMethod(sampleVideoPath, request.method);
    return isVideo ? server.options().sampleVideoFile : QString();
}

QByteArray bearerTokenOf(const HttpRequest& request)
{
    const QByteArray scheme = "Bearer ";
    const auto given = authorizationOf(request);
    // Another scheme gives an empty token. The scheme's name is compared exactly, capitals
    // included.
    return given.startsWith(scheme) ? given.mid(scheme.size()) : QByteArray();
}

Account& accountOfToken(Server& server, const QByteArray& token)
{
    const auto claims = server.tokens().claimsOf(token, Tokens::Kind::access);
    const auto userId = claims.value_or(QJsonObject()).value("uid").toString();
    // The claims are tested first, since without them userId is only an empty text.
    require(claims && !server.accounts().wasRemoved(userId), unauthenticated, "Auth token invalid");
    auto& account = server.accounts().get(userId);
    // Each call with a valid token moves this on, so it names the account that was last active and
    // not just the last to sign in.
    server.accounts().latestUserId = userId;
    return account;
}

} // namespace devserver
