/*
 * Derives from a private table's session what a match needs to be played and to be resumed: its
 * configuration, its gameplay level and a record of its terms. The record and the session convert
 * both ways, but the seats are passed in beside the session on the way out and are not restored on
 * the way back. No method changes the session it is called on.
 */
#include "services/tables/casual_table_session.h"

#include "core/async/clock.h"
#include "services/game/gameplay_levels_service.h"

int CasualTableSession::occupiedCount() const
{
    return static_cast<int>(std::ranges::count_if(seats, &PeriodPlayerSlot::isOccupied));
}

HokmMatchConfig CasualTableSession::matchConfig() const
{
    // Any count other than 3 is played as a four-player match; the level below is chosen by the
    // same test.
    return maxPlayers == 3 ? HokmMatchConfig::threePlayer() : HokmMatchConfig::fourPlayer();
}

GameplayLevel CasualTableSession::gameplayLevel() const
{
    const auto base =
        GameplayLevelsService::levelFor(maxPlayers == 3 ? GameplayLevelId::unrivaled : GameplayLevelId::professional);
    // The base level is copied, and the table's own terms replace its hand count and coins. An
    // exclusive table with entry 1000 and prize 2000 gets exactly those; a friendly one gets 0 for
    // both, whatever the session holds.
    auto level = base;
    level.isPrivateTable = true;
    level.handCount = handCount;
    level.coinPrize = isFriendly() ? 0 : static_cast<int>(prizeCoins);
    level.entryFee = isFriendly() ? 0 : static_cast<int>(entryCoins);
    level.cupKotBonus = 0;
    return level;
}

CasualTableSession CasualTableSession::copyWith(bool host, PeriodSeats slots,
                                                std::optional<PeriodGameTableStyle> style) const
{
    auto copy = *this;
    copy.isHost = host;
    copy.seats = std::move(slots);
    // Without a style the copy keeps the one it has.
    if (style)
        copy.tableStyle = *style;
    return copy;
}

ActiveMatchSnapshot CasualTableSession::toActiveMatch(MatchingSlots matchedSlots) const
{
    // The level id follows from the player count alone, so the way back does not read it.
    return {
        .mode = activeMatchModeOf(kind),
        .matchId = matchId,
        .levelId = gameplayLevel().id,
        .matchedSlots = std::move(matchedSlots),
        .savedAtMs = Clock::now().toMSecsSinceEpoch(),
        .table = {.tableNumber = tableNumber,
                  .maxPlayers = maxPlayers,
                  .handCount = handCount,
                  .isHost = isHost,
                  .tableStyleId = tableStyle.serverId(),
                  .entryCoins = static_cast<int>(entryCoins),
                  .prizeCoins = static_cast<int>(prizeCoins),
                  .minLevel = minLevel,
                  .allowsHitting = allowsHitting,
                  .isPrivate = isPrivate},
    };
}

CasualTableSession CasualTableSession::fromActiveMatch(const ActiveMatchSnapshot& match)
{
    // An unknown style id falls back to the default style, and any mode but period gives an
    // exclusive table. The seats start empty, so the table counts as unoccupied until they are
    // filled.
    const auto& terms = match.table;
    return {
        .kind = match.mode == ActiveMatchMode::period ? CasualTableKind::friendly : CasualTableKind::exclusive,
        .tableNumber = terms.tableNumber,
        .tableStyle = PeriodGameTablesData::byCatalogId(terms.tableStyleId).value_or(PeriodGameTableStyle{}),
        .maxPlayers = terms.maxPlayers,
        .entryCoins = terms.entryCoins,
        .prizeCoins = terms.prizeCoins,
        .minLevel = terms.minLevel,
        .handCount = terms.handCount,
        .allowsHitting = terms.allowsHitting,
        .isPrivate = terms.isPrivate,
        .isHost = terms.isHost,
        .matchId = match.matchId,
    };
}

ActiveMatchMode activeMatchModeOf(CasualTableKind kind)
{
    return kind == CasualTableKind::friendly ? ActiveMatchMode::period : ActiveMatchMode::exclusive;
}

MatchingSlots ActiveMatchSnapshotSeats::slotsFromPeriod(const PeriodSeats& seats)
{
    MatchingSlots slots;
    // Order is kept, so an index means the same seat in both lists.
    for (const auto& seat : seats)
        slots << seat.toMatching();
    return slots;
}
