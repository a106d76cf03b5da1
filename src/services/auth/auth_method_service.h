// Remembers how the player signs in, and which phone and username are linked to the account.
#pragma once

#include "core/async/observable.h"

#include <QString>

enum class AuthMethod { none, guest, phone, username };

namespace AuthMethodService {

const Observable<AuthMethod>& method();
// Empty while none is linked.
const Observable<QString>& linkedPhone();
const Observable<QString>& linkedUsername();

bool hasChosen();
bool isPhoneLinked();
bool isUsernameLinked();
bool hasRecoverableAccount();

void setMethod(AuthMethod method);
// A phone or a username that is not empty also becomes the method.
void applyPhone(const QString& phone);
void applyUsername(const QString& username);
void applyFromServer(const QString& phone, const QString& username);
void assumeGuestForExistingInstall();
void reset();

} // namespace AuthMethodService
