// The ranked levels: what each costs and pays.
#pragma once

#include <QString>

#include <array>

namespace devserver {

struct Level {
    const char* id;
    int playerCount;
    int handCount;
    int coinPrize;
    int entryFee;
    int xpWin;
    // A win brings these cups whether or not it came with a kot: the client shows a win's cups as the cup prize alone.
    int cupPrize;
    int cupLossPenalty;
};

inline constexpr std::array levels{
    Level{"beginner", 4, 3, 500, 250, 25, 50, 20},
    Level{"professional", 4, 5, 5000, 2500, 50, 100, 40},
    Level{"unrivaled", 3, 3, 5000, 2500, 75, 150, 60},
    Level{"quendals", 4, 7, 25000, 15000, 100, 250, 130},
};

} // namespace devserver
