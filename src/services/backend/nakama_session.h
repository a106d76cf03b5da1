// The pair of tokens that the game server issues, and what they say about themselves.
#pragma once

#include "core/data/json.h"

#include <QDateTime>

struct NakamaSession {
    QString token;
    QString refreshToken;
    QString userId;
    QDateTime expiresAt;
    QDateTime refreshExpiresAt;
    // The authentication that gave this session created the account.
    bool created = false;

    // These throw JsonError for a malformed token. The refresh token may be empty.
    static NakamaSession fromTokens(const QString& token, const QString& refreshToken);
    static NakamaSession fromJson(const Json& reply);

    bool isExpired() const;
    bool canRefresh() const;
    bool isUsable() const { return !isExpired() || canRefresh(); }
};
