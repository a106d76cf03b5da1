/*
 * Maps route names to screen factories and changes the shared ScreenStack. A route has to be
 * defined before build() can make its screen. Lists of open screens run from the bottom to the
 * top, which popUntil() and currentPage() depend on.
 */
#include "services/navigation/navigator.h"

#include "core/logging/app_logger.h"
#include "core/process_wide.h"

namespace Navigator {
namespace {

ScreenStack& stack()
{
    return ScreenStack::instance();
}

std::map<QString, detail::Factory>& routeTable()
{
    return processWide<std::map<QString, detail::Factory>>();
}

} // namespace

void detail::define(const QString& name, Factory factory)
{
    // Defining a name again replaces its factory.
    routeTable()[name] = std::move(factory);
}

std::shared_ptr<Screen> detail::build(const QString& name, const std::any& argument)
{
    const auto found = routeTable().find(name);
    if (found != routeTable().end())
        return found->second(argument);
    AppLogger::error("no screen for route " + name, {.component = "MAIN"});
    return nullptr;
}

void replace(Screen& old, std::shared_ptr<Screen> screen)
{
    stack().replace({&old}, std::move(screen), old.routeName());
}

void replaceAll(std::shared_ptr<Screen> screen)
{
    stack().replace(stack().openScreens(), std::move(screen), Routes::root.name);
}

void popUntil(const QString& routeName)
{
    const auto open = stack().openScreens();
    auto kept = open.size();
    // Stops at 1, so the first screen stays even when no name matches. With "/", "/shop" and
    // "/profile" open, asking for "/shop" takes kept from 3 to 2, and only index 2 is finished.
    while (kept > 1 && open[kept - 1]->routeName() != routeName)
        --kept;
    // From the bottom up, so that no page in between is uncovered on the way.
    for (auto index = kept; index < open.size(); ++index)
        open[index]->finish();
}

bool isOpen(const QString& routeName)
{
    return std::ranges::any_of(stack().openScreens(),
                               [&](const Screen* screen) { return screen->routeName() == routeName; });
}

bool isDefined(const QString& routeName)
{
    return routeTable().contains(routeName);
}

void popToHome()
{
    popUntil(Routes::root.name);
}

void openRootSection(Route<> route)
{
    // Without this the section on show would be closed and opened anew. Dialogs over it stay open.
    if (isShowing(route.name))
        return;
    popToHome();
    push(route);
}

Screen* currentPage()
{
    // Held in a local because both reverse iterators must come from the same list.
    const auto open = stack().openScreens();
    const auto page = std::find_if(open.rbegin(), open.rend(), std::mem_fn(&Screen::isPage));
    return page == open.rend() ? nullptr : *page;
}

bool isShowing(const QString& routeName)
{
    const Screen* page = currentPage();
    return page && page->routeName() == routeName;
}

} // namespace Navigator
