// A player as a leaderboard or a list of members shows them.
#pragma once

#include "core/data/json.h"

struct PublicProfile;

struct ListedPlayer {
    // Empty when the server named none.
    QString userId;
    QString displayName;
    int level = 1;
    bool isVip = false;
    QString avatarAsset;

    bool isLocal() const;
    // What the profile viewer can show before the server has answered.
    PublicProfile profileSeed(qint64 cups) const;

    // The signed-in player, from what this device knows.
    static ListedPlayer local();
    // Gives local() for the player's own row, since the server's copy of it may be out of date.
    static ListedPlayer fromJson(const Json& row, const QString& nameKey);
    bool operator==(const ListedPlayer&) const = default;
};
