// The server's budgets of tries: how often a player, a phone or everyone together may try what could be guessed, or
// what costs the server dearly to answer. Each is a named setting with its reason, here and nowhere else; the budgets
// of connections and sockets belong to the front (program/front_limits.h), and those of a seat at a table to the table
// (tables/seat_budgets.h). A test of one goes in tests/devserver/guessing_test.cpp.
#pragma once

#include "devserver/wire/bucket.h"

namespace devserver::Tries {

// A private table's code or number has five digits, 90,000 in all, and a table is there for an hour or two. Ten wrong
// ones at once and then one a minute let a player mistype a code a few times unhindered, and leave a guesser some
// thirty days from any one table.
inline constexpr Budget wrongTableCodes{10, 1min};

// A code lives five minutes and allows five wrong tries; a new code is sent every 30 s at most.
inline constexpr auto smsCodeLifetime = 5min;
inline constexpr int wrongTriesOfAnSmsCode = 5;
inline constexpr auto smsCooldown = 30s;
// For each phone, whatever code is asked for: five codes a day, and ten wrong ones a day however many codes they are
// spread over. Half the codes of a phone would take some twelve years to guess.
inline constexpr Budget smsCodesSent{5, Milliseconds(24h) / 5};
inline constexpr Budget wrongSmsCodes{10, Milliseconds(24h) / 10};

// Five wrong passwords lock the account for five minutes.
inline constexpr int wrongPasswordsBeforeLock = 5;
inline constexpr auto passwordLock = 5min;

// New accounts, for everyone together, as one sender cannot be told from another on loopback; quicker than any person
// signs up, and slow enough that a script cannot swell the accounts by the ten thousand. A password's account costs a
// hashing of it, so fewer of those come at once.
inline constexpr Budget passwordSignUps{5, 1s};
inline constexpr Budget deviceSignUps{20, 1s};

// How long a call that charges or grants gives its first reply again for the same key: longer than any client goes
// on retrying one. A player makes that many such calls in a day at most, and one more is refused, never forgotten.
inline constexpr auto idempotencyWindow = 24h;
inline constexpr int keyedCallsInTheWindow = 500;
// A client's key is a time, a random number and the user's id.
inline constexpr qsizetype longestIdempotencyKey = 128;

} // namespace devserver::Tries
