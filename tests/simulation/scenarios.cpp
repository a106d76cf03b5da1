/*
 * Brings the signed-in player to a table that is about to deal and returns a Seating with the
 * session, the stakes and any companions. takeASeat() draws one of three ways: a ranked match
 * queues for a level and has companions queue behind the player, while the exclusive and friendly
 * ones create a private table and share hostAndStart(). Each way waits out the start countdown
 * before it returns, and a step that fails on the way throws.
 */
#include "simulation/scenarios.h"

#include "core/async/waiting.h"
#include "server/test_server.h"
#include "services/backend/nakama_client_service.h"
#include "services/backend/nakama_websocket_service.h"
#include "services/backend/rpc.h"
#include "services/game/gameplay_levels_service.h"
#include "services/match/match_opcode.h"
#include "services/tables/casual_room_connection.h"
#include "services/tables/casual_table_entry.h"

namespace {

constexpr auto startCountdown = 3s;
// Bots take the empty seats of a table that a person hosts slowly, to leave time for friends.
constexpr auto longestLobby = 2min;

Task<> joinAndAwaitStart(QString matchId)
{
    const Completer<> ready;
    // Subscribes before the join, because match data may come in ahead of the join reply.
    const auto listening = NakamaWebsocketService::matchData().subscribe([ready](const MatchData& message) {
        if (message.opCode == MatchOpcode::lobbySnapshot && message.body()["ready"].valueOr(false))
            ready.complete();
    });
    co_await NakamaWebsocketService::joinMatch(matchId);
    co_await ready.task();
    co_await sleepFor(startCountdown);
}

// Checks before it first sleeps, so a condition that already holds costs no time. Then it looks
// every 250 ms and throws with the text in what once 2 min have passed. Both arguments are taken
// by value, so they live in the coroutine's frame across its waits.
Task<> waitFor(std::function<bool()> condition, QString what)
{
    for (const auto end = Clock::elapsed() + longestLobby; !condition();) {
        if (Clock::elapsed() > end)
            throw std::runtime_error(what.toStdString());
        co_await sleepFor(250ms);
    }
}

// The player hosts the table, bots fill it, and the host starts it; the room hands the match over as the play screen
// does.
Task<Seating> hostAndStart(TableEntryResult args, TestServer& server)
{
    if (!args)
        throw std::runtime_error("the private table was not opened");
    // VIP is asked of a host only when the table is made; it would also make the gifts free, which the books count.
    server.control("vip", {{"user_id", NakamaClientService::userId()}, {"days", 0}});
    const auto connection = args->connection;
    co_await waitFor([connection] { return connection->toTableSession().isFull(); }, "the private table stays empty");
    connection->startGame();
    co_await waitFor([connection] { return connection->isStarted(); }, "the private table does not start");
    connection->detachForPlay();
    co_await sleepFor(startCountdown);

    const auto table = connection->toTableSession();
    // Options and companions keep their defaults, as bots hold the other seats here.
    co_return {
        .session = {.level = table.gameplayLevel(),
                    .matchedSlots = connection->matchedSlots().value_or(MatchingSlots()),
                    .nakamaMatchId = table.matchId},
        .entryFee = table.entryCoins,
        .prize = table.prizeCoins,
    };
}

void grantVip(TestServer& server)
{
    server.control("vip", {{"user_id", NakamaClientService::userId()}, {"days", 1}});
}

int playerCount(Dice& dice)
{
    return dice.oneOf(std::array{3, 4});
}

int handCount(Dice& dice, int players)
{
    // The choice depends on the number of players: 7 hands are drawn only for a table of four.
    return players == 3 ? dice.oneOf(std::array{3, 5}) : dice.oneOf(std::array{3, 5, 7});
}

Task<Seating> exclusiveMatch(Dice& dice, TestServer& server)
{
    // Has to come before create(), because that is when VIP is asked for; hostAndStart() takes it
    // away again.
    grantVip(server);
    // Drawn once and kept, because maxPlayers and handCount() must agree on the same number.
    const int players = playerCount(dice);
    co_return co_await hostAndStart(co_await CasualTableEntry::create(ExclusiveTableDraft{
                                        .maxPlayers = players,
                                        .entryCoins = dice.oneOf(std::array<qint64, 3>{1000, 5000, 20'000}),
                                        .handCount = handCount(dice, players),
                                        .allowsHitting = dice.chance(0.5),
                                    }),
                                    server);
}

Task<Seating> friendlyMatch(Dice& dice, TestServer& server)
{
    grantVip(server);
    const int players = playerCount(dice);
    co_return co_await hostAndStart(co_await CasualTableEntry::create(
                                        PeriodTableDraft{.maxPlayers = players, .handCount = handCount(dice, players)}),
                                    server);
}

// People who queue for the level just after the player, before bots take the seats; any level has room for two.
std::vector<std::shared_ptr<TestPlayer>> queueCompanions(Dice& dice, TestServer& server, const QString& level,
                                                         const QString& matchId)
{
    std::vector<std::shared_ptr<TestPlayer>> companions;
    // Counts down, so two companions are named Companion 2 and Companion 1, in that order.
    for (int companion = dice.oneOf(std::array{1, 2}); companion > 0; --companion) {
        auto person = std::make_shared<TestPlayer>(server, QString("Companion %1").arg(companion));
        person->control("account", {{"coins", 100'000}});
        person->playsByItself = true;
        // The player has queued already, so a companion must be given the same match id. At
        // another table it would not be the company that Seating promises.
        if (person->rpc("matchmaking_queue", {{"level_id", level}})["match_id"] != matchId)
            throw std::runtime_error("a companion was seated at another table");
        person->startJoining(matchId);
        companions.push_back(std::move(person));
    }
    return companions;
}

Task<Seating> rankedMatch(Dice& dice, TestServer& server)
{
    const auto level = GameplayLevelsService::levelFor(dice.oneOf(allGameplayLevelIds));
    const auto levelName = gameplayLevelNames.nameOf(level.id);
    const auto reply = co_await Rpc::call("matchmaking_queue", {{"level_id", levelName}});
    const auto matchId = (*reply)["match_id"].required<QString>();
    // The companions queue before the player waits for the table to be ready, while seats are
    // still free. This frame owns them during that wait, and Seating takes them over at the end.
    auto companions = queueCompanions(dice, server, levelName, matchId);
    co_await joinAndAwaitStart(matchId);
    co_return {
        .session = {.level = level, .matchedSlots = {{.role = MatchingPlayerRole::you}}, .nakamaMatchId = matchId},
        .options = {.exitIfRosterBlank = true},
        .entryFee = level.entryFee,
        .prize = level.coinPrize,
        .companions = std::move(companions),
    };
}

// The array holds plain function pointers, so a new kind of match needs the same signature. Each
// entry has the same chance, now one in three.
constexpr std::array scenarios{rankedMatch, exclusiveMatch, friendlyMatch};

} // namespace

Task<Seating> takeASeat(Dice& dice, TestServer& server)
{
    // The coroutines hold dice and server by reference, so both must live until the returned task
    // has ended.
    return dice.oneOf(scenarios)(dice, server);
}
