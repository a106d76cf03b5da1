// The way into the shop from anywhere.
#pragma once

#include "core/async/event.h"
#include "services/shop/shop_category.h"

namespace ShopNavigation {

// Opens the shop as a section of the home menu, or turns the shop that is showing to the category.
void open(ShopCategory category = ShopCategory::coins);
// For the shop's page: the category that it is to turn to.
const Event<ShopCategory>& categoryRequested();

} // namespace ShopNavigation
