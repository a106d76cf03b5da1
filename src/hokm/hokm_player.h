// A seated player as the table shows them. The cards they hold are in the game state's `hands`.
#pragma once

#include "hokm/hokm_seat.h"

struct HokmPlayer {
    static constexpr auto defaultName = "بازیکن";
    static constexpr auto defaultAvatar = "assets/images/profiles/profile_man.png";

    HokmSeat seat = HokmSeat::you;
    QString displayName = defaultName;
    QString avatarAsset = defaultAvatar;
    int level = 1;
    qint64 coins = 0;
    qint64 cups = 0;
    // Only the local player.
    bool isHuman = false;
    bool isVip = false;
    // Only in the lobby of a private table.
    bool isEmptySeat = false;
    bool isDisconnected = false;

    bool operator==(const HokmPlayer&) const = default;
};
