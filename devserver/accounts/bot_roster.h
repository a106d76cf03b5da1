// The club's regulars: the accounts that bots play under.
#pragma once

class QRandomGenerator;

namespace devserver {

class Accounts;

void createBots(Accounts& accounts, QRandomGenerator& random);

} // namespace devserver
