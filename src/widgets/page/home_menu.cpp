#include "widgets/page/home_menu.h"

#include "services/navigation/navigator.h"
#include "services/platform/desktop_window_service.h"
#include "services/shop/open_shop.h"

void HomeMenu::openShop()
{
    AppRouter::openShop();
}

void HomeMenu::openAsShop()
{
    AppRouter::openShop(ShopCategory::asPacks);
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
