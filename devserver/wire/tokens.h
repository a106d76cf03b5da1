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
    // Nothing for a token that is malformed, forged, of the other kind or expired.
    std::optional<QJsonObject> claimsOf(const QByteArray& token, Kind kind) const;
    // Proves that this server has seen the text.
    QString proofOf(const QString& text) const;

private:
    QString token(QJsonObject claims, Kind kind) const;
    QByteArray signature(const QByteArray& content, const QByteArray& purpose) const;

    QByteArray m_key;
};

} // namespace devserver
