// Allows an installation two new guest accounts a week, from Monday to Sunday in UTC.
#pragma once

#include <QStringList>

namespace GuestSignInLimitService {

bool canSignIn();
void recordSuccess();

// The preferences that hold the count, which must outlast a sign-out.
QStringList counterKeys();

} // namespace GuestSignInLimitService
