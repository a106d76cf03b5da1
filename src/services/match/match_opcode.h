// The kinds of message that travel within a match, its lobby included.
#pragma once

namespace MatchOpcode {

// To the server
inline constexpr int playCard = 1;
inline constexpr int chooseTrump = 2;
inline constexpr int slamTable = 3;
inline constexpr int leave = 4;
inline constexpr int requestView = 5;
inline constexpr int openingFinished = 7;
inline constexpr int startTable = 14;

// Both ways
inline constexpr int tableChat = 6;
inline constexpr int gift = 8;

// From the server
inline constexpr int playerView = 10;
inline constexpr int matchError = 11;
inline constexpr int matchEnded = 12;
inline constexpr int lobbySnapshot = 13;

} // namespace MatchOpcode
