// One of the four ranked levels: what it costs and pays.
#pragma once

#include "core/data/enum_names.h"

#include <QString>

class Json;

enum class GameplayLevelId { beginner, professional, unrivaled, quendals };

inline constexpr std::array allGameplayLevelIds{GameplayLevelId::beginner, GameplayLevelId::professional,
                                                GameplayLevelId::unrivaled, GameplayLevelId::quendals};
inline constexpr auto gameplayLevelNames =
    enumNames<GameplayLevelId>("beginner", "professional", "unrivaled", "quendals");

struct GameplayLevel {
    GameplayLevelId id = GameplayLevelId::beginner;
    // Played at a private table, which looks like one whatever its level.
    bool isPrivateTable = false;
    // The hands needed to win a match.
    int handCount = 0;
    int coinPrize = 0;
    int entryFee = 0;
    int xpWin = 0;
    int cupPrize = 0;
    int cupKotBonus = 0;
    int cupLossPenalty = 0;

    static GameplayLevel builtIn(GameplayLevelId id);
    // This level with each number that the server's record of it holds.
    GameplayLevel mergedWith(const Json& record) const;

    QString title() const;
    QString description() const;

    bool operator==(const GameplayLevel&) const = default;
};
