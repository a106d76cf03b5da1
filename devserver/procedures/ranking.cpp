// The leaderboards. The overall one ranks by cups; the others by the cups won in a season, whose end pays their prizes.
#include "core/async/clock.h"
#include "devserver/accounts/accounts.h"
#include "devserver/accounts/notices.h"
#include "devserver/accounts/store.h"
#include "devserver/procedures/family.h"
#include "devserver/tables/settlement.h"
#include "devserver/wire/values.h"

namespace devserver {
namespace {

// Ranks accounts on boards, most of which run in seasons and pay prizes when one ends. A finished
// match adds its cup change to the stored scores of each seasonal board; standingsOn turns those
// scores, the bots' computed ones or plain cups into a ranking, built anew for each listing and
// payout. closeEndedSeasons has to run before scores are read or added, or cups of a new season
// would fall into the old one. Prizes reach the account at once and leave a notice to acknowledge.
constexpr int longestList = 100;
// Names both the notice list on the account and the key in the player sync.
const QString rewardList = "ranking_rewards";

struct Board {
    QString period;
    // Zero for the board that never ends.
    std::chrono::days length{};
    std::array<qint64, 3> prizes{};
    bool paysCups = false;
    // Tested when standings are built, not when cups are counted: cups won without VIP are
    // recorded too, and show once the account has it.
    bool vipOnly = false;

    bool hasSeasons() const { return length.count() > 0; }
    // Seasons are counted from the Unix epoch. On the daily board second 100,000 lies in season 1,
    // as 100,000 / 86,400 rounds down, and endOf(1) is second 172,800. Seasons thus turn at
    // midnight UTC, the longer ones on a Thursday, the epoch's weekday. Divides by the length, so
    // it is only for boards with seasons.
    qint64 seasonNow() const { return std::chrono::seconds(unixNow()) / length; }
    QDateTime endOf(qint64 season) const { return QDateTime::fromSecsSinceEpoch((season + 1) * length / 1s, Qt::UTC); }
    // Ranks start at 1. Rank 0, for somebody not on the board, gives no prize, and neither does
    // any place after the third.
    qint64 prizeFor(int rank) const { return rank >= 1 && rank <= std::ssize(prizes) ? prizes[rank - 1] : 0; }
    // Holds "season", and under "scores" each person's "score" and when it was "reached".
    QString document() const { return "ranking/" + period; }
};

const std::array<Board, 4> boards{{
    {.period = "daily", .length = std::chrono::days(1), .prizes = {300, 200, 100}, .paysCups = true},
    {.period = "weekly", .length = std::chrono::days(7), .prizes = {20'000, 10'000, 5'000}},
    {.period = "vip", .length = std::chrono::days(14), .prizes = {40'000, 30'000, 20'000}, .vipOnly = true},
    {.period = "overall"},
}};

const Board& boardOf(const Call& call)
{
    const auto* board = std::ranges::find(boards, call.payload["period"].text(), &Board::period);
    require(board != boards.end(), Refusal::invalidArgument, "unknown period");
    return *board;
}

// Borrows the account, so it must not outlive it. The defaults describe somebody who is not on the
// board.
struct Standing {
    const Account* account;
    qint64 score = 0;
    qint64 reachedAt = 0;
    int rank = 0;
};

// Bots are not paid for their matches, so each gets a score that suits its cups and holds for the season.
qint64 botScore(const Account& bot, const Board& board, qint64 season)
{
    // Seeded from the bot and the season, so each reading gives the same number without storing
    // it, and a new season gives another.
    QRandomGenerator luck(static_cast<quint32>(bot.publicId + season));
    // The factor runs from 4 to 29. A bot with 1000 cups gets 12 to 87 on the daily board (1000 *
    // 3 * factor / 1000) and 36 to 261 on the weekly one.
    return bot.cups * (board.length.count() + 2) * luck.bounded(4, 30) / 1000;
}

// Those who may stand on the board: the overall one holds whoever has cups, a season's board the bots and whoever won
// cups in it. Never every account, which would be every guest that ever came.
std::vector<const Account*> contendersOn(Server& server, const Board& board, const Json& record)
{
    auto& accounts = server.accounts();
    if (!board.hasSeasons())
        return accounts.withCups();
    auto contenders = accounts.bots();
    for (const auto& [id, score] : record["scores"].members()) {
        // Bots are in the list already and would otherwise get two ranks. Ids without an account
        // are passed over.
        if (const auto* person = accounts.peek(id); person && !person->isBot)
            contenders.push_back(person);
    }
    return contenders;
}

std::vector<Standing> standingsOn(Server& server, const Board& board)
{
    const Json record = server.store().read(board.document());
    std::vector<Standing> standings;
    for (const auto* contender : contendersOn(server, board, record)) {
        const auto& account = *contender;
        const auto own = record["scores"][account.id];
        // A bot's score uses the recorded season, not the current one, so a payout made after the
        // season's end ranks the bots as they stood during it.
        const qint64 score = !board.hasSeasons() ? account.cups
            : account.isBot                      ? botScore(account, board, record["season"].valueOr<qint64>(0))
                                                 : own["score"].valueOr<qint64>(0);
        // A blocked account or a score of zero takes no rank, and those below move up.
        if (score > 0 && !account.blocked && (!board.vipOnly || account.isVip()))
            standings.push_back({&account, score, own["reached"].valueOr<qint64>(0)});
    }
    // Highest score first, then whoever reached it earlier, then the id, so the order is the same
    // each time. Bots have no stored time and count as 0, which puts them ahead of people with an
    // equal score.
    std::ranges::sort(standings, {},
                      [](const Standing& one) { return std::tuple(-one.score, one.reachedAt, one.account->id); });
    for (int rank = 0; auto& standing : standings)
        standing.rank = ++rank;
    return standings;
}

void payPrize(Account& account, const Board& board, int rank)
{
    // Prize cups go to the account alone and not through countCups: they raise the overall score
    // but no season's.
    const qint64 prize = board.prizeFor(rank);
    (board.paysCups ? account.cups : account.coins) += prize;
    addNotice(
        account, rewardList,
        {{"period", board.period}, {"rank", rank}, {"prize", prize}, {"prize_type", board.paysCups ? "cup" : "coin"}});
}

// Whatever reads or changes a board calls this first, so no timer is needed and a stopped server misses nothing.
void closeEndedSeasons(Server& server)
{
    for (const auto& board : boards) {
        // A board that was never recorded has no season either, so it passes this test and gets
        // its first record below.
        if (!board.hasSeasons() || server.store().read(board.document()).value("season") == board.seasonNow())
            continue;
        // Bots keep their places, and their prizes go to nobody: a person behind one bot gets the
        // second prize, not the first.
        for (const auto& standing : standingsOn(server, board)) {
            if (!standing.account->isBot && board.prizeFor(standing.rank) > 0)
                payPrize(server.accounts().get(standing.account->id), board, standing.rank);
        }
        // Replaces the whole record, which drops the old scores. It must follow the payout, which
        // reads them, and it is what keeps the next call from paying again.
        server.store().edit(board.document()) = {{"season", board.seasonNow()}};
    }
}

void countCups(Server& server, const Account& account, qint64 cups)
{
    closeEndedSeasons(server);
    for (const auto& board : boards) {
        // A change of zero is skipped, or it would renew the time the score was reached and cost
        // the player a tie.
        if (!board.hasSeasons() || cups == 0)
            continue;
        auto& record = server.store().edit(board.document());
        auto scores = record.value("scores").toObject();
        const qint64 score = scores.value(account.id)["score"].toInteger() + cups;
        // Losses count too, but not below zero: 5 cups and a loss of 8 leave 0, and the next win
        // counts in full.
        scores[account.id] = QJsonObject{{"score", std::max<qint64>(score, 0)}, {"reached", unixNow()}};
        record["scores"] = scores;
    }
}

QJsonObject rowOf(const Standing& standing, const Board& board)
{
    auto row = standing.account->publicJson();
    row.remove("coins");
    return merged(row,
                  {{"rank", standing.rank},
                   {"score", standing.score},
                   {"prize", board.prizeFor(standing.rank)},
                   {"reached_at_unix", standing.reachedAt},
                   {"avatar_url", standing.account->avatarId}});
}

QJsonObject listBoard(const Call& call)
{
    const auto& board = boardOf(call);
    const int limit = std::clamp(call.payload["limit"].valueOr(longestList), 1, longestList);
    closeEndedSeasons(call.server);

    QJsonArray entries;
    // Stays at rank 0 and score 0 if the caller is not on the board.
    Standing own{&call.account};
    for (const auto& standing : standingsOn(call.server, board)) {
        if (standing.rank <= limit)
            entries.append(rowOf(standing, board));
        // Looks through all standings, not just the listed ones, so a caller at rank 250 still
        // sees that rank.
        if (standing.account == own.account)
            own = standing;
    }
    QJsonObject reply{{"entries", entries}, {"owner", rowOf(own, board)}};
    if (board.hasSeasons())
        reply["reset_at"] = isoTime(board.endOf(board.seasonNow()));
    return reply;
}

QJsonObject pendingRewards(const Call& call)
{
    closeEndedSeasons(call.server);
    return {{"rewards", noticesOf(call.account, rewardList)}};
}

QJsonObject acknowledgeReward(const Call& call)
{
    removeNotice(call.account, rewardList, call.payload["id"].text());
    return ok();
}

QJsonObject grantPrize(const Call& call)
{
    const auto& board = boardOf(call);
    const int rank = call.payload["rank"].valueOr(1);
    // Also refuses the overall board, which has no prizes.
    require(board.prizeFor(rank) > 0, Refusal::invalidArgument, "no prize for that place");
    payPrize(call.account, board, rank);
    return ok();
}

QJsonObject addScore(const Call& call)
{
    // Changes the season scores only; the account's own cups stay as they are.
    countCups(call.server, call.account, call.payload["cups"].required<int>());
    return ok();
}

const Registration ranking({
    .procedures = {{"ranking_list", listBoard},
                   {"ranking_pending", pendingRewards},
                   {"ranking_ack", acknowledgeReward}},
    .accountSwitches = {{"ranking_prize", grantPrize}, {"ranking_score", addScore}},
    .playerSync = [](Server&, Account& account) { return QJsonObject{{rewardList, noticesOf(account, rewardList)}}; },
    .matchFinished = [](Server& server, Account& account,
                        const Settlement& result) { countCups(server, account, result.cupDelta); },
});

} // namespace
} // namespace devserver
