// Every open table. They live in memory only.
#pragma once

#include "devserver/accounts/tries.h"
#include "devserver/tables/table.h"

#include <list>

namespace devserver {

class Tables {
public:
    explicit Tables(Server& server);

    // A ranked table has no host. The host is not yet seated.
    Table& open(const TableRules& rules, const QString& hostId);
    std::vector<Table*> findAll(const std::function<bool(const Table&)>& matches);
    Table* findIf(const std::function<bool(const Table&)>& matches);
    // Where the person sits.
    Table* of(const QString& userId);
    // Why someone who sits nowhere may not sit at such a table, if so.
    std::optional<QString> objectionToSeating(const Account& account, const TableRules& rules) const;
    // Drops every table without a word; the stakes go back.
    void forgetAll() { m_tables.clear(); }

    // For each player: the codes and numbers of private tables that found none.
    Buckets<QString> wrongCodes{Tries::wrongTableCodes};

private:
    QString unusedNumber();

    Server& m_server;
    std::list<Table> m_tables;
};

} // namespace devserver
