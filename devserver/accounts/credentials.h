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

// Embeddings, overrides and isolates, which would turn the text around them: a name that others see carries none, as
// not every copy of it passes through a client that removes them.
bool hasDirectionControl(const QString& text);

// Marks drawn over or under one letter: as many as a letter of Persian, Arabic, Hebrew or Vietnamese carries, and few
// enough that a name stays on its line instead of rising as a column over the rows above it. The client cuts outside
// text to as many.
inline constexpr int mostMarksOnALetter = 4;
// Whether a letter of the text carries more marks than that. Formatting between a letter and its marks, such as a
// joiner, does not end them. For a text whose length is already known to be small.
bool hasStackedMarks(const QString& text);

QByteArray secretBytes();

} // namespace devserver
