#include "simulation/scenarios.h"

#include "core/async/waiting.h"
#include "services/backend/nakama_websocket_service.h"
#include "services/backend/rpc.h"
#include "services/game/gameplay_levels_service.h"
#include "services/match/match_opcode.h"

namespace {

constexpr auto startCountdown = 3s;

Task<> joinAndAwaitStart(QString matchId)
{
    const Completer<> ready;
    const auto listening = NakamaWebsocketService::matchData().subscribe([ready](const MatchData& message) {
        if (message.opCode == MatchOpcode::lobbySnapshot && message.body()["ready"].valueOr(false))
            ready.complete();
    });
    co_await NakamaWebsocketService::joinMatch(matchId);
    co_await ready.task();
    co_await sleepFor(startCountdown);
}

Task<Seating> rankedMatch(Dice& dice)
{
    const auto level = GameplayLevelsService::levelFor(dice.oneOf(allGameplayLevelIds));
    const auto reply = co_await Rpc::call("matchmaking_queue", {{"level_id", gameplayLevelNames.nameOf(level.id)}});
    const auto matchId = (*reply)["match_id"].required<QString>();
    co_await joinAndAwaitStart(matchId);
    co_return {
        .session = {.level = level, .matchedSlots = {{.role = MatchingPlayerRole::you}}, .nakamaMatchId = matchId},
        .options = {.exitIfRosterBlank = true},
        .entryFee = level.entryFee,
        .prize = level.coinPrize,
    };
}

constexpr std::array scenarios{rankedMatch};

} // namespace

Task<Seating> takeASeat(Dice& dice)
{
    return dice.oneOf(scenarios)(dice);
}
