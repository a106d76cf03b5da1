/*
 * Signs JSON claims into tokens of three dot-separated parts, header, claims and signature, and
 * reads them back. Issuing and renewing differ only in the date they pass on for the new pair.
 * Signing and checking share one HMAC, keyed by the stored secret plus a purpose, so that a text
 * signed for one purpose does not pass for another.
 */
#include "devserver/wire/tokens.h"

#include "core/data/json.h"
#include "devserver/accounts/credentials.h"
#include "devserver/accounts/store.h"
#include "devserver/wire/values.h"

#include <QJsonDocument>
#include <QMessageAuthenticationCode>

#include <algorithm>

namespace devserver {
namespace {

constexpr qint64 accessSeconds = 60;
constexpr qint64 refreshSeconds = 3600;
constexpr auto urlSafe = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray purposeOf(Tokens::Kind kind)
{
    return kind == Tokens::Kind::access ? "access" : "refresh";
}

qint64 lifetimeOf(Tokens::Kind kind)
{
    return kind == Tokens::Kind::access ? accessSeconds : refreshSeconds;
}

} // namespace

Tokens::Tokens(Store& store)
{
    // Made only when none is stored, since a new key would void the tokens signed before.
    if (store.read("signing").isEmpty())
        store.edit("signing")["key"] = QString(secretBytes().toHex());
    m_key = store.read("signing").value("key").toString().toUtf8();
}

QJsonObject Tokens::issue(const QJsonObject& claims) const
{
    return issued(claims, unixNow());
}

QJsonObject Tokens::renew(const QJsonObject& refreshClaims) const
{
    // Expiries are whole seconds, so tokens issued in the second of the ones they replace would be the same tokens,
    // and the replaced refresh token would still be the latest: the new ones are dated a second later at least.
    const auto replacedAt = refreshClaims.value("exp").toInteger() - refreshSeconds;
    // Refresh claims with exp 4600 were issued at 1000: renewed while the clock still reads 1000,
    // the new pair is dated 1001.
    return issued(refreshClaims, std::max(unixNow(), replacedAt + 1));
}

QJsonObject Tokens::issued(const QJsonObject& claims, qint64 issuedAt) const
{
    return {{"token", token(claims, Kind::access, issuedAt)},
            {"refresh_token", token(claims, Kind::refresh, issuedAt)}};
}

QString Tokens::token(QJsonObject claims, Kind kind, qint64 issuedAt) const
{
    // Replaces the old exp that renewed claims still carry.
    claims["exp"] = issuedAt + lifetimeOf(kind);
    const QByteArray content =
        QByteArray(R"({"alg":"HS256","typ":"JWT"})").toBase64(urlSafe) + '.' + encodeJson(claims).toBase64(urlSafe);
    return content + '.' + signature(content, purposeOf(kind)).toBase64(urlSafe);
}

std::optional<QJsonObject> Tokens::claimsOf(const QByteArray& token, Kind kind) const
{
    const auto parts = token.split('.');
    // The signature covers the encoded text, so it is compared before the claims are decoded.
    if (parts.size() != 3 || signature(parts[0] + '.' + parts[1], purposeOf(kind)).toBase64(urlSafe) != parts[2])
        return std::nullopt;
    const auto claims = QJsonDocument::fromJson(QByteArray::fromBase64(parts[1], urlSafe)).object();
    // A token still holds during the second of its exp; a missing exp reads as 0 and counts as
    // expired.
    return claims["exp"].toInteger() < unixNow() ? std::nullopt : std::optional(claims);
}

QString Tokens::proofOf(const QString& text) const
{
    return signature(text.toUtf8(), "proof").first(8).toHex();
}

QByteArray Tokens::signature(const QByteArray& content, const QByteArray& purpose) const
{
    return QMessageAuthenticationCode::hash(content, m_key + purpose, QCryptographicHash::Sha256);
}

} // namespace devserver
