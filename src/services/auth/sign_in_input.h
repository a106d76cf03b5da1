// The rules for what a player types to sign in.
#pragma once

#include <QString>

#include <optional>

namespace PhoneIdentity {

// Persian and Arabic digits become Latin ones; everything else is dropped.
QString digitsOnly(const QString& text);
// An Iranian mobile number as "989" and nine digits, however it was written.
std::optional<QString> normalize(const QString& text);
bool isValid(const QString& text);
// "09121234567" for a number in the normal form.
QString localDisplay(const QString& normal);

bool isSmsCodeValid(const QString& text);
bool isPasswordValid(const QString& text);

} // namespace PhoneIdentity

namespace UsernameIdentity {

std::optional<QString> normalize(const QString& text);
bool isValid(const QString& text);

// The server knows a username account by a made-up e-mail address.
std::optional<QString> emailFor(const QString& username);
std::optional<QString> fromEmail(const QString& address);

} // namespace UsernameIdentity
