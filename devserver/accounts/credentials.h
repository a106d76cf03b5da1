// The rules for passwords, user names, phone numbers and the names that other players see.
#pragma once

#include <QString>

namespace devserver {

struct Account;

// Far beyond anything typed, and short enough that checking and hashing it costs nothing.
inline constexpr qsizetype longestPassword = 128;
// As the game server allows.
inline constexpr qsizetype longestEmailBytes = 255;

void setPassword(Account& account, const QString& password);
// Throws Refusal for a wrong password, and for any password after too many wrong ones.
void checkPassword(Account& account, const QString& password);
// Checks the length first, and takes time in proportion to it.
void requireStrongPassword(const QString& password);
// Whether the text has the shape of an address, in time in proportion to its length.
bool isEmailAddress(const QString& text);

// In lower case; empty when the text is no user name.
QString normalUsername(const QString& text);
// A user name signs in as "u<name>@<domain>". The domain is the client's own setting, so any is accepted.
QString usernameOfAddress(const QString& email);

QString digitsOf(const QString& text);
// "09" and nine digits; throws Refusal when the text is no mobile number.
QString normalPhone(const QString& text);

bool isInappropriate(const QString& name);

QByteArray secretBytes();

} // namespace devserver
