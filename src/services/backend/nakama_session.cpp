/*
 * Takes the user id and the expiry times out of the tokens themselves and judges a session by them
 * against Clock. The signature is not checked here, so the claims are only what the token says.
 */
#include "services/backend/nakama_session.h"

#include "core/async/clock.h"

namespace {

// A token has three parts split by dots, and the middle one holds the claims. Unreadable text
// yields an empty Json, so the error surfaces where a claim is required.
Json claimsOf(const QString& token)
{
    const auto encoded = token.section('.', 1, 1).toLatin1();
    return Json::parse(QByteArray::fromBase64(encoded, QByteArray::Base64UrlEncoding)).value_or(Json());
}

QDateTime expiryOf(const QString& token)
{
    return QDateTime::fromSecsSinceEpoch(claimsOf(token)["exp"].required<qint64>(), Qt::UTC);
}

} // namespace

NakamaSession NakamaSession::fromTokens(const QString& token, const QString& refreshToken)
{
    return {
        .token = token,
        .refreshToken = refreshToken,
        .userId = claimsOf(token)["uid"].required<QString>(),
        .expiresAt = expiryOf(token),
        .refreshExpiresAt = refreshToken.isEmpty() ? QDateTime() : expiryOf(refreshToken),
    };
}

NakamaSession NakamaSession::fromJson(const Json& reply)
{
    auto session = fromTokens(reply["token"].text(), reply["refresh_token"].text());
    session.created = reply["created"].valueOr(false);
    return session;
}

bool NakamaSession::isExpired() const
{
    return expiresAt < Clock::now();
}

// Without a refresh token the expiry is a null date, hence the check for an empty token first.
bool NakamaSession::canRefresh() const
{
    return !refreshToken.isEmpty() && refreshExpiresAt >= Clock::now();
}
