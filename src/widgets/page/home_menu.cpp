/*
 * Passes each menu action on to the navigation or window call that carries it out, and keeps no
 * state. The sections go through openRootSection(), while the VIP dialog is pushed and going back
 * is left to the screen stack.
 */
#include "widgets/page/home_menu.h"

#include "services/navigation/navigator.h"
#include "services/platform/desktop_window_service.h"
#include "services/shop/shop_navigation.h"

void HomeMenu::openShop()
{
    ShopNavigation::open();
}

void HomeMenu::openAsShop()
{
    ShopNavigation::open(ShopCategory::asPacks);
}

void HomeMenu::openProfile()
{
    Navigator::openRootSection(Routes::profile);
}

void HomeMenu::openRanking()
{
    Navigator::openRootSection(Routes::ranking);
}

void HomeMenu::openUnion()
{
    Navigator::openRootSection(Routes::unions);
}

void HomeMenu::openSettings()
{
    Navigator::openRootSection(Routes::settings);
}

void HomeMenu::openVip()
{
    Navigator::push(Routes::vipDialog);
}

void HomeMenu::goBack()
{
    ScreenStack::instance().back();
}

void HomeMenu::requestExit()
{
    DesktopWindowService::requestExit();
}
