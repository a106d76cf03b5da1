/*
 * Turns a leaderboard reply into the snapshot that is shown. Each row becomes an entry, and the
 * owner's row is filled up from the local player. The VIP board is then filtered, sorted and given
 * its prizes here, before the owner is placed in it. A board left without entries may end up
 * showing the owner alone.
 */
#include "services/ranking/ranking_snapshot.h"

#include "services/wallet/balance_service.h"

namespace {

constexpr std::array vipPrizes{40'000, 30'000, 20'000};

RankingEntry readEntry(const Json& row, RankingPeriod period, const ListedPlayer& player)
{
    const bool isOverall = period == RankingPeriod::overall;
    RankingEntry entry{player};
    entry.rank = row["rank"].valueOr(0);
    // On the overall board the local player's score is the cup balance held here, whatever the row
    // says.
    entry.score = isOverall && player.isLocal() ? UserCupService::balance().value() : row["score"].valueOr<qint64>(0);
    entry.prize = isOverall ? 0 : row["prize"].valueOr<qint64>(0);
    entry.reachedAtUnix = row["reached_at_unix"].valueOr<qint64>(0);
    return entry;
}

RankingEntry readOwner(const Json& row, RankingPeriod period)
{
    const auto local = ListedPlayer::local();
    // Without a row the local player stands alone, with rank, score and prize at 0.
    if (!row.isObject())
        return {local};
    // A row without a user id is taken to be the local player; the level, and a name that is
    // missing, come from the local profile in either case.
    auto player = row["user_id"].text().isEmpty() ? local : ListedPlayer::fromJson(row, "display_name");
    player.level = local.level;
    if (row["display_name"].isMissing())
        player.displayName = local.displayName;
    return readEntry(row, period, player);
}

void rankVipEntries(std::vector<RankingEntry>& entries)
{
    std::erase_if(entries, [](const auto& entry) { return !entry.isVip; });
    std::ranges::sort(entries, [](const auto& one, const auto& other) {
        // The higher score leads; at equal scores, whoever reached it earlier does.
        return one.score != other.score ? one.score > other.score : one.reachedAtUnix < other.reachedAtUnix;
    });
    for (int place = 0; auto& entry : entries) {
        // The prize is looked up before the place is counted up: the first entry gets 40,000 and
        // rank 1, the fourth gets 0 and rank 4. Both replace what the server sent.
        entry.prize = place < std::ssize(vipPrizes) ? vipPrizes[place] : 0;
        entry.rank = ++place;
    }
}

void placeAmongVip(RankingEntry& owner, const std::vector<RankingEntry>& entries)
{
    const auto own = std::ranges::find_if(entries, [&](const auto& entry) {
        // An entry without a user id can only be matched by its display name.
        return entry.userId.isEmpty() ? entry.displayName == owner.displayName : entry.isLocal();
    });
    if (!owner.isVip) {
        owner.rank = 0;
    } else if (own != entries.end()) {
        owner.rank = own->rank;
        owner.score = own->score;
    } else if (owner.rank <= 0) {
        // Used when the owner is not listed and the server gave no rank. Equal scores count as
        // ahead: with 50, 40, 40 and 30 listed, an owner with 40 is placed fourth.
        const auto ahead =
            std::ranges::count_if(entries, [&](const auto& entry) { return entry.score >= owner.score; });
        owner.rank = static_cast<int>(ahead) + 1;
    }
}

} // namespace

RankingSnapshot RankingSnapshot::fromJson(RankingPeriod period, const Json& reply)
{
    RankingSnapshot board{
        .period = period, .owner = readOwner(reply["owner"], period), .resetAt = reply["reset_at"].time()};
    for (const auto& row : reply["entries"].objects())
        board.entries.push_back(readEntry(row, period, ListedPlayer::fromJson(row, "display_name")));

    const bool isVipBoard = period == RankingPeriod::vip;
    if (isVipBoard) {
        rankVipEntries(board.entries);
        // Needs the sorted entries, since it copies the rank they were just given.
        placeAmongVip(board.owner, board.entries);
    }
    // On the VIP board the list can also be empty because non-VIP rows were removed; an owner
    // without VIP is not put there. The entry is a copy, so raising its rank to 1 leaves the
    // board's owner as it was.
    if (board.entries.empty() && (!isVipBoard || board.owner.isVip)) {
        auto& alone = board.entries.emplace_back(board.owner);
        alone.rank = std::max(alone.rank, 1);
        alone.prize = 0;
    }
    return board;
}
