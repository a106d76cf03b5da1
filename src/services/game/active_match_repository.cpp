/*
 * Asks the server about the player's match, either by its id or as whatever can be resumed. Both
 * ways see to the session first, outside the time limit, and then go through ask. An empty result
 * means that no readable answer came, which differs from a status whose active is false.
 */
#include "services/game/active_match_repository.h"

#include "core/async/waiting.h"
#include "services/backend/nakama_client_service.h"
#include "services/backend/rpc.h"

namespace {

constexpr auto statusTimeout = 4s;
constexpr auto resumeTimeout = 5s;
constexpr int resumeTries = 3;
constexpr auto resumeBackOff = 250ms;

bool isTrue(const Json& flag)
{
    return flag.ifType<bool>() == true;
}

// The first test of reply is for the time limit, the second for the call's own error. With 4 s,
// the limit can cut short the second 2.5 s attempt of Rpc::send.
Task<std::optional<ActiveMatchStatus>> ask(QString id, QJsonObject payload, Milliseconds timeout)
{
    const auto reply = co_await withTimeout(Rpc::send(id, payload), timeout);
    co_return reply && *reply ? tryRead(**reply, ActiveMatchStatus::fromRpc) : std::nullopt;
}

} // namespace

ActiveMatchStatus ActiveMatchStatus::fromRpc(const Json& reply)
{
    // An absent `won` stays empty, apart from a lost match, and an unknown level falls back to
    // beginner.
    ActiveMatchStatus status{
        .active = isTrue(reply["active"]),
        .matchId = reply["match_id"].text().trimmed(),
        .phase = reply["phase"].text().trimmed(),
        .available = isTrue(reply["available"]),
        .finished = isTrue(reply["finished"]),
        .won = reply["won"].isAbsent() ? std::nullopt : std::optional(isTrue(reply["won"])),
        .coinDelta = reply["coin_delta"].valueOr<qint64>(0),
        .mode = activeMatchModeNames.parse(reply["mode"].text().trimmed().toLower()),
        .levelId = gameplayLevelNames.parse(reply["level_id"].text()).value_or(GameplayLevelId::beginner),
        .table = PrivateTableTerms::fromJson(reply, "table_id"),
    };
    const auto hostId = reply["host_id"].text().trimmed();
    // Without the test for an empty host, a reply that names none would make a player without a
    // user id the host.
    status.table.isHost = !hostId.isEmpty() && hostId == NakamaClientService::userId().trimmed();
    return status;
}

Task<std::optional<ActiveMatchStatus>> ActiveMatchRepository::fetchStatus(QString matchId)
{
    if (matchId.isEmpty())
        co_return ActiveMatchStatus{};
    co_await ensureBackendSession();
    co_return co_await ask("active_match_status", {{"match_id", matchId}}, statusTimeout);
}

Task<std::optional<ActiveMatchStatus>> ActiveMatchRepository::fetchResume()
{
    co_await ensureBackendSession();
    for (int attempt = 0; attempt < resumeTries; ++attempt) {
        // Waits 0, 250 and 500 ms before the three tries.
        co_await sleepFor(attempt * resumeBackOff);
        // An answer that there is no active match also ends the loop; only a missing answer is
        // asked for again.
        if (auto status = co_await ask("player_resume", {}, resumeTimeout))
            co_return status;
    }
    co_return std::nullopt;
}
