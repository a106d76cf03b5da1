/*
 * Holds the open tables and answers who may open, find or join one. The list never moves its
 * elements, so a Table& or Table* stays good until that table is erased, by a later open() or by
 * forgetAll(). A closed table lingers until the next open(), but findAll() passes over it, and
 * findIf() and of() search through findAll().
 */
#include "devserver/tables/tables.h"

#include "devserver/accounts/account.h"
#include "devserver/accounts/store.h"
#include "devserver/server.h"
#include "devserver/wire/values.h"

namespace devserver {

Tables::Tables(Server& server)
    : m_server(server)
{
}

Table& Tables::open(const TableRules& rules, const QString& hostId)
{
    // A table closes from inside its own calls, so it is swept up here.
    std::erase_if(m_tables, [](const Table& table) { return table.room().isClosed; });
    // The seats start out empty, the host's included: hostId is noted in the room without seating
    // anyone.
    return m_tables.emplace_back(Room{.server = m_server,
                                      .id = newUuid(m_server.random()) + ".local",
                                      .number = rules.mode == Mode::ranked ? QString() : unusedNumber(),
                                      .hostId = hostId,
                                      .rules = rules,
                                      .seats = std::vector<Seat>(rules.playerCount())});
}

QString Tables::unusedNumber()
{
    while (true) {
        // The upper bound is exclusive, so the number runs from 10000 to 99999 and always has five
        // digits.
        auto number = QString::number(m_server.random().bounded(10'000, 100'000));
        if (!findIf([&](const Table& table) { return table.room().number == number; }))
            return number;
    }
}

std::vector<Table*> Tables::findAll(const std::function<bool(const Table&)>& matches)
{
    std::vector<Table*> found;
    for (auto& table : m_tables) {
        if (!table.room().isClosed && matches(table))
            found.push_back(&table);
    }
    return found;
}

Table* Tables::findIf(const std::function<bool(const Table&)>& matches)
{
    const auto found = findAll(matches);
    return found.empty() ? nullptr : found.front();
}

Table* Tables::of(const QString& userId)
{
    return findIf([&](const Table& table) { return table.room().seatOf(userId).has_value(); });
}

std::optional<QString> Tables::objectionToSeating(const Account& account, const TableRules& rules) const
{
    const auto maintenance = m_server.store().read("maintenance");
    // A boolean block_new_games decides alone. Without one, any phase but "normal" blocks, and a
    // missing phase counts as normal.
    if (maintenance["block_new_games"].toBool(maintenance["phase"].toString("normal") != "normal"))
        return "maintenance";
    if (account.blocked)
        return "account_blocked";
    if (account.level() < rules.minLevel)
        return "level_too_low";
    if (account.coins < rules.entryCoins)
        return "insufficient_coins";
    return std::nullopt;
}

} // namespace devserver
