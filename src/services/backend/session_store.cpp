/*
 * Keeps the session in the preferences under three keys: the two tokens and the address of the
 * server that issued them. load compares that address with the active one before it looks at the
 * tokens, so that tokens of one backend are not sent to another.
 */
#include "services/backend/session_store.h"

#include "core/data/preferences.h"
#include "core/logging/app_logger.h"
#include "services/backend/backend_config.h"

namespace SessionStore {
namespace {

const PreferenceKey<QString> tokenKey{"nakama_session_token"};
const PreferenceKey<QString> refreshTokenKey{"nakama_session_refresh_token"};
const PreferenceKey<QString> hostKey{"nakama_session_host"};

const LogContext logContext{.component = "Nakama"};

QString stored(const PreferenceKey<QString>& key)
{
    return Preferences::get(key).value_or(QString());
}

} // namespace

std::optional<NakamaSession> load()
{
    const auto activeHost = BackendConfig::current().nakamaBaseUrl();
    // An empty host does not count as a mismatch: tokens stored without one are still tried.
    if (const auto host = stored(hostKey); !host.isEmpty() && host != activeHost) {
        AppLogger::warn("stored session belongs to another backend — clearing",
                        logContext.merge({.extra = {{"session_host", host}, {"active_host", activeHost}}}));
        wipe();
        return std::nullopt;
    }
    if (stored(tokenKey).isEmpty())
        return std::nullopt;
    // Unlike the other failures that are logged here, this one leaves the stored values in place.
    if (stored(refreshTokenKey).isEmpty()) {
        AppLogger::warn("session token present without refresh token", logContext);
        return std::nullopt;
    }
    // fromTokens throws a JsonError on tokens it cannot read. They would fail again at each start,
    // so they are wiped.
    try {
        return NakamaSession::fromTokens(stored(tokenKey), stored(refreshTokenKey));
    } catch (const JsonError& error) {
        AppLogger::warn("restore session failed", logContext, error.what());
        wipe();
        return std::nullopt;
    }
}

void save(const NakamaSession& session)
{
    Preferences::set(tokenKey, session.token);
    // Stored along with the token, since load judges the token by it.
    Preferences::set(hostKey, BackendConfig::current().nakamaBaseUrl());
    if (session.refreshToken.isEmpty())
        AppLogger::warn("session missing refresh token — not persisted", logContext);
    else
        Preferences::set(refreshTokenKey, session.refreshToken);
}

void wipe()
{
    for (const auto& key : {tokenKey, refreshTokenKey, hostKey})
        Preferences::remove(key);
}

} // namespace SessionStore
