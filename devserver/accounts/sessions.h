// Which refresh token of each session is the latest. A refresh replaces the token it was given, and the replaced one
// refreshes no more, so that a refresh token that leaked is worth nothing once its owner has refreshed.
#pragma once

#include <QJsonObject>

namespace devserver {

struct Account;

namespace Sessions {

// Whether a refresh token of these claims is the latest of its session.
bool isLatest(const Account& account, const QJsonObject& refreshClaims);
// The session's latest refresh token now has these claims.
void replace(Account& account, const QJsonObject& refreshClaims);

} // namespace Sessions

} // namespace devserver
