// The signed tokens of a session. Their keys are stored, so a session outlives a restart.
#pragma once

#include <QJsonObject>

#include <optional>

namespace devserver {

class Store;

class Tokens {
public:
    enum class Kind { access, refresh };

    explicit Tokens(Store& store);

    // {"token", "refresh_token"}, both with these claims and an expiry.
    QJsonObject issue(const QJsonObject& claims) const;
    // New tokens in place of those that these refresh claims were issued with, never the same ones again.
    QJsonObject renew(const QJsonObject& refreshClaims) const;
    // Nothing for a token that is malformed, forged, of the other kind or expired.
    std::optional<QJsonObject> claimsOf(const QByteArray& token, Kind kind) const;
    // Proves that this server has seen the text.
    QString proofOf(const QString& text) const;

private:
    QJsonObject issued(const QJsonObject& claims, qint64 issuedAt) const;
    QString token(QJsonObject claims, Kind kind, qint64 issuedAt) const;
    QByteArray signature(const QByteArray& content, const QByteArray& purpose) const;

    QByteArray m_key;
};

} // namespace devserver
