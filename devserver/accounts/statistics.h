// A player's record over all matches.
#pragma once

#include <QJsonObject>

namespace devserver {

struct Account;
struct Settlement;

void recordMatch(Account& account, const Settlement& settlement);
QJsonObject statisticsOf(const Account& account);
bool hasPlayedRanked(const Account& account);
// The client guides a player through a first ranked match until one is played or the guide is skipped.
bool awaitsFirstMatch(const Account& account);

// Raises the number under that key, which counts from zero.
void addTo(QJsonObject& counts, const QString& key, int amount = 1);

} // namespace devserver
