// The unions and who belongs to them.
#pragma once

#include "core/data/enum_names.h"

#include <QJsonObject>

#include <map>
#include <vector>

namespace devserver {

class Server;

enum class Role { owner, admin, member };

inline constexpr auto roleNames = enumNames<Role>("owner", "admin", "member");

struct Union {
    static constexpr int maxMembers = 25;

    QString id;
    QString name;
    QString description;
    QString flagId;
    QString logoId;
    bool membershipOpen = true;
    // What its members have won since they joined.
    qint64 tableCoins = 0;
    qint64 totalWins = 0;
    // By user id.
    std::map<QString, Role> members;

    bool isFull() const { return std::ssize(members) >= maxMembers; }

    // Its own fields, as they are both stored and sent.
    QJsonObject toJson() const;
};

namespace Unions {

// On first use the bots found a few.
std::vector<Union> all(Server& server);
std::optional<Union> withId(Server& server, const QString& id);
std::optional<Union> ofMember(Server& server, const QString& userId);
// Gives a new union its id.
void save(Server& server, Union& club);
void remove(Server& server, const Union& club);

} // namespace Unions

} // namespace devserver
