// Opens and closes pages and dialogs. Opening gives a task that ends when the screen closes: with its result, or with
// nothing when it was dismissed.
#pragma once

#include "services/navigation/routes.h"
#include "services/navigation/screen_stack.h"

namespace Navigator {
namespace detail {

using Factory = std::function<std::shared_ptr<Screen>(const std::any& argument)>;

void define(const QString& name, Factory factory);
// Null for a name that is not in the table.
std::shared_ptr<Screen> build(const QString& name, const std::any& argument);

template <class Result>
Task<std::optional<Result>> resultAs(Task<std::any> closed)
{
    const auto result = co_await closed;
    co_return result.has_value() ? std::optional(std::any_cast<Result>(result)) : std::nullopt;
}

} // namespace detail

// Lets a route open a Model, constructed from the route's argument.
template <class Model, class Argument, class Result>
void define(Route<Argument, Result> route)
{
    detail::define(route.name, [](const std::any& argument) {
        if constexpr (std::is_same_v<Argument, NoArgument>)
            return std::make_shared<Model>();
        else
            return std::make_shared<Model>(std::any_cast<const Argument&>(argument));
    });
}

// Lets a route open the screen that `make` gives for its argument.
template <class Argument, class Result, class Make>
void define(Route<Argument, Result> route, Make make)
{
    detail::define(route.name,
                   [make](const std::any& argument) { return make(std::any_cast<const Argument&>(argument)); });
}

template <class Argument, class Result>
Task<std::optional<Result>> push(Route<Argument, Result> route, std::type_identity_t<Argument> argument = {})
{
    return detail::resultAs<Result>(ScreenStack::instance().push(detail::build(route.name, argument), route.name));
}

// Opens a page or dialog of the caller's own feature, which needs no route.
template <class Model, class... Arguments>
Task<std::optional<typename Model::Result>> show(Arguments&&... arguments)
{
    auto screen = std::make_shared<Model>(std::forward<Arguments>(arguments)...);
    return detail::resultAs<typename Model::Result>(ScreenStack::instance().push(std::move(screen), {}));
}

// Puts a screen in the place of `old`, under the same route name.
void replace(Screen& old, std::shared_ptr<Screen> screen);

template <class Argument, class Result>
void replace(Screen& old, Route<Argument, Result> route, std::type_identity_t<Argument> argument = {})
{
    ScreenStack::instance().replace({&old}, detail::build(route.name, argument), route.name);
}

// Makes the screen the only one, as the root route.
void replaceAll(std::shared_ptr<Screen> screen);

template <class Argument, class Result>
void replaceAll(Route<Argument, Result> route, std::type_identity_t<Argument> argument = {})
{
    replaceAll(detail::build(route.name, argument));
}

// Closes screens until the named one, or the first, is on top.
void popUntil(const QString& routeName);
// Whether the route is open somewhere on the stack, and whether any screen answers to it.
bool isOpen(const QString& routeName);
bool isDefined(const QString& routeName);
void popToHome();

// Opens a section of the home menu in place of any other that is open; nothing happens when it is the page shown.
void openRootSection(Route<> route);

// The topmost page, with or without dialogs over it; null before the first page.
Screen* currentPage();
bool isShowing(const QString& routeName);

} // namespace Navigator
