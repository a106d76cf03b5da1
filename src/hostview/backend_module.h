// The heavy half of a plug-in: a library of its own, so that it and all it links are loaded only on first use.
#pragma once

#include <QCoreApplication>
#include <QLibrary>

#include <memory>

// The module exports `Interface* hostview_backend_create()`. Null when it cannot be loaded or gives nothing.
template <class Interface>
std::unique_ptr<Interface> loadBackendModule(const QString& name)
{
    for (const auto& folder : QCoreApplication::libraryPaths()) {
        if (const auto create = QLibrary::resolve(folder + "/lib/" + name, "hostview_backend_create"))
            return std::unique_ptr<Interface>(reinterpret_cast<Interface* (*)()>(create)());
    }
    return nullptr;
}
