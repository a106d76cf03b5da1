// The home of a service's state.
#pragma once

// The one T of the process, made on first use. It is never destroyed, so no service has to care in which order
// statics are torn down.
template <class T>
T& processWide()
{
    static T& instance = *new T();
    return instance;
}
