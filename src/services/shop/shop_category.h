// The tabs of the shop.
#pragma once

#include <array>

// Names the shop's tabs and lays them out in two rows of four; each category stands in exactly one
// row, so a new one needs a place there too.
enum class ShopCategory { coins, offers, cards, equipment, profilePictures, asPacks, gameTables, free };

inline constexpr std::array shopPrimaryRow{ShopCategory::coins, ShopCategory::asPacks, ShopCategory::cards,
                                           ShopCategory::equipment};
inline constexpr std::array shopSecondaryRow{ShopCategory::offers, ShopCategory::gameTables,
                                             ShopCategory::profilePictures, ShopCategory::free};
