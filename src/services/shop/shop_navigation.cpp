/*
 * Shows a category in one of two ways: a shop already on screen hears of it through a process-wide
 * event, otherwise the stack goes back to home and a new shop is pushed with it.
 */
#include "services/shop/shop_navigation.h"

#include "core/process_wide.h"
#include "services/navigation/navigator.h"

namespace ShopNavigation {
namespace {

struct State {
    Event<ShopCategory> categoryRequested;
};

} // namespace

void open(ShopCategory category)
{
    if (Navigator::isShowing(Routes::shop.name)) {
        processWide<State>().categoryRequested.notify(category);
        return;
    }
    Navigator::popToHome();
    Navigator::push(Routes::shop, category);
}

const Event<ShopCategory>& categoryRequested()
{
    return processWide<State>().categoryRequested;
}

} // namespace ShopNavigation
