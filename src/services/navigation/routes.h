// Every screen that can be opened from outside its own feature. The route table in app/ says which view-model it is.
#pragma once

#include "services/navigation/route.h"

enum class ShopCategory;
struct HokmGameSession;

namespace Routes {

// The first page: the splash, and in turn each screen that takes its place.
inline constexpr Route<> root{"/"};
// Whatever the player has to see next on the way home: terms, sign-in, profile setup or home itself.
inline constexpr Route<> entry{"/entry"};

// Ranked play
inline constexpr Route<HokmGameSession> hokmMatching{"/hokm-matching"};
inline constexpr Route<HokmGameSession> hokmPlay{"/hokm-play"};

// Private tables

// Profile, shop and settings
inline constexpr Route<ShopCategory> shop{"/shop"};
inline constexpr Route<> profile{"/profile"};
inline constexpr Route<> settings{"/settings"};
inline constexpr Route<> vipDialog{"vip-dialog"};

// Community
inline constexpr Route<> unions{"/union"};
inline constexpr Route<> ranking{"/ranking"};

// Academy and support

// Dialogs that services open
inline constexpr Route<> exitDialog{"exit-dialog"};

} // namespace Routes
