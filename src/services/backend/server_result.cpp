/*
 * Builds the errors that requests end in and answers questions about them. Whatever the server
 * said passes through ServerError::refused, which has ServerRefusals read the words once; errors
 * that arise on the client carry only a message, with status 0 and no refusals.
 */
#include "services/backend/server_result.h"

#include "core/net/http.h"

namespace {

// The server's body is an object with its code and its words; a body that is not, such as the plain text of a refused
// socket upgrade or a proxy's page, is taken whole as the words.
std::pair<int, QString> codeAndWords(const QByteArray& body)
{
    // Without a text under "message" the object is taken whole too, and its code is then dropped
    // for 0.
    if (const auto json = Json::parse(body); json && json->isObject()) {
        if (const auto message = (*json)["message"].ifType<QString>())
            return {(*json)["code"].ifType<int>().value_or(0), *message};
    }
    return {0, QString::fromUtf8(body).trimmed()};
}

} // namespace

ServerError ServerError::refused(int status, int code, const QString& message)
{
    auto read = ServerRefusals::read(status, message);
    return {.status = status, .code = code, .message = message, .refusals = std::move(read.named), .wait = read.wait};
}

ServerError ServerError::of(const QString& request, const HttpResponse& response)
{
    // No words are read for refusals here, so the request's own name cannot be mistaken for one.
    // Status 0 makes isUnanswered true.
    if (response.failure == HttpResponse::Failure::timedOut)
        return {.message = request + " timed out"};
    if (response.failure == HttpResponse::Failure::unreachable)
        return {.message = request + " could not reach the server"};
    const auto [code, words] = codeAndWords(response.body);
    return refused(response.status, code, words);
}

ServerError ServerError::noSession()
{
    return {.message = "no valid session"};
}

ServerError ServerError::accountChanged()
{
    return {.message = "the account changed meanwhile"};
}

bool ServerError::namesAny(std::initializer_list<ServerRefusal> any) const
{
    return std::ranges::any_of(any, [this](ServerRefusal refusal) { return names(refusal); });
}

QString ServerError::logText() const
{
    // Without status and code the message is the client's own and stands alone.
    if (status == 0 && code == 0)
        return message;
    return QString("HTTP %1, code %2: %3").arg(QString::number(status), QString::number(code), message);
}

bool ServerError::isStaleAccount() const
{
    using enum ServerRefusal;
    return namesAny({accountNotFound, accountStorageMissing, unauthenticated, unauthorized});
}

// A missing `ok`, or one that is not a boolean, counts as not confirmed.
bool isConfirmed(const RpcResult& reply)
{
    return reply && (*reply)["ok"].ifType<bool>() == true;
}

// Meant for replies that isConfirmed has turned down. Passing 200 lets the one-word display name
// refusals be recognised; a reply without an `error` text gives an error that names nothing.
ServerError refusalIn(const RpcResult& reply)
{
    constexpr int answered = 200;
    return reply ? ServerError::refused(answered, 0, (*reply)["error"].raw().toString()) : reply.error();
}
