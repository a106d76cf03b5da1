// The name of a screen, with the types of what it takes and what it answers.
#pragma once

#include <variant>

using NoArgument = std::monostate;

template <class Argument = NoArgument, class Result = bool>
struct Route {
    const char* name;
};
