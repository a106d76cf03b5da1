// Signing in and the calls on one's own account. Each gives the body of its reply or throws Refusal.
#pragma once

#include "core/data/json.h"

#include <QUrlQuery>

namespace devserver {

class Server;
struct Account;

QJsonObject authenticateDevice(Server& server, const QUrlQuery& query, const Json& body);
QJsonObject authenticateCustom(Server& server, const QUrlQuery& query, const Json& body);
QJsonObject authenticateEmail(Server& server, const QUrlQuery& query, const Json& body);
QJsonObject refreshSession(Server& server, const QUrlQuery& query, const Json& body);

QJsonObject readAccount(Server& server, Account& account, const Json& body);
QJsonObject updateAccount(Server& server, Account& account, const Json& body);
QJsonObject linkDevice(Server& server, Account& account, const Json& body);
QJsonObject unlinkDevice(Server& server, Account& account, const Json& body);

} // namespace devserver
