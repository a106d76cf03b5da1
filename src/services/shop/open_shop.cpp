/*
 * Opens the shop at a category: a shop already on show is told by an event, otherwise it is pushed
 * on top of home.
 */
#include "services/shop/open_shop.h"

#include "core/process_wide.h"
#include "services/navigation/navigator.h"

void AppRouter::openShop(ShopCategory category)
{
    if (Navigator::isShowing(Routes::shop.name)) {
        processWide<Event<ShopCategory>>().notify(category);
        return;
    }
    Navigator::popToHome();
    Navigator::push(Routes::shop, category);
}

const Event<ShopCategory>& AppRouter::shopCategoryRequested()
{
    return processWide<Event<ShopCategory>>();
}
