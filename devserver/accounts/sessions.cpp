#include "devserver/accounts/sessions.h"

#include "devserver/accounts/account.h"
#include "devserver/wire/values.h"

namespace devserver {
namespace {

// Under the session's id, the expiry of its latest refresh token, for each session that was ever refreshed: one that
// never was has only the token it was opened with.
constexpr auto latestTokens = "sessions";
// A session's tokens once its record has been let go: those that expire before this were replaced.
constexpr auto replacedBefore = "replaced_before";
// Sessions refreshed within a token's lifetime; an account that opens more lets the oldest go.
constexpr qsizetype mostRefreshedSessions = 32;

} // namespace

bool Sessions::isLatest(const Account& account, const QJsonObject& refreshClaims)
{
    const auto kept = account.stateOf(latestTokens);
    const auto expiry = refreshClaims.value("exp").toInteger();
    const auto latest = kept.value("latest").toObject().value(refreshClaims.value("tid").toString());
    return latest.isUndefined() ? expiry >= kept.value(replacedBefore).toInteger() : expiry == latest.toInteger();
}

void Sessions::replace(Account& account, const QJsonObject& refreshClaims)
{
    auto& kept = account.state[latestTokens];
    auto latest = kept.value("latest").toObject();
    // A record that has expired proves nothing any more, as its tokens are refused anyway.
    for (const auto& tid : latest.keys()) {
        if (latest.value(tid).toInteger() < unixNow())
            latest.remove(tid);
    }
    latest[refreshClaims.value("tid").toString()] = refreshClaims.value("exp").toInteger();
    while (latest.size() > mostRefreshedSessions) {
        const auto oldest =
            std::ranges::min(latest.keys(), {}, [&](const QString& tid) { return latest[tid].toInteger(); });
        kept[replacedBefore] = std::max(kept.value(replacedBefore).toInteger(), latest[oldest].toInteger() + 1);
        latest.remove(oldest);
    }
    kept["latest"] = latest;
}

} // namespace devserver
