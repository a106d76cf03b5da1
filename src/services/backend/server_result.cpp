#include "services/backend/server_result.h"

#include "core/net/http.h"

#include <QRegularExpression>

ServerError ServerError::of(const QString& request, const HttpResponse& response)
{
    if (response.failure == HttpResponse::Failure::timedOut)
        return {.text = request + " timed out"};
    if (response.failure == HttpResponse::Failure::unreachable)
        return {.text = request + " could not reach the server"};
    return {.status = response.status,
            .text = QString("%1 HTTP %2: %3").arg(request, QString::number(response.status), response.body)};
}

ServerError ServerError::noSession()
{
    return {.text = "no valid session"};
}

ServerError ServerError::accountChanged()
{
    return {.text = "the account changed meanwhile"};
}

bool ServerError::mentions(const char* words) const
{
    return text.contains(QLatin1String(words), Qt::CaseInsensitive);
}

bool ServerError::mentionsAny(std::initializer_list<const char*> alternatives) const
{
    return std::ranges::any_of(alternatives, [this](const char* words) { return mentions(words); });
}

std::optional<int> ServerError::numberAfter(const QString& label, Qt::CaseSensitivity labelCase) const
{
    const QRegularExpression pattern(QRegularExpression::escape(label) + R"(:\s*(\d+))",
                                     labelCase == Qt::CaseInsensitive ? QRegularExpression::CaseInsensitiveOption
                                                                      : QRegularExpression::NoPatternOption);
    const auto match = pattern.match(text);
    return match.hasMatch() ? std::optional(match.captured(1).toInt()) : std::nullopt;
}

bool ServerError::isMissingProcedure() const
{
    constexpr int notFound = 404;
    return status == notFound && text.contains(QLatin1String("RPC function not found"));
}

bool ServerError::isStaleAccount() const
{
    return mentionsAny({"account not found", "foreign key", "unauthenticated", "unauthorized"});
}

bool isConfirmed(const RpcResult& reply)
{
    return reply && (*reply)["ok"].ifType<bool>() == true;
}

ServerError refusalIn(const RpcResult& reply)
{
    constexpr int answered = 200;
    return reply ? ServerError{.status = answered, .text = (*reply)["error"].raw().toString()} : reply.error();
}
