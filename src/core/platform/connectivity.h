// What the operating system knows about the machine's network.
#pragma once

#include "core/platform/platform.h"

#include <QStringList>

class Connectivity : public PlatformService {
public:
    static constexpr auto channel = "hokm/connectivity";

    // True only when the system says so; where it cannot tell, the machine counts as online.
    virtual bool isOffline() const = 0;
    // Called whenever the answer of isOffline() may have changed.
    virtual void setListener(std::function<void()> listener) = 0;

    virtual bool hasVpnConnection() const = 0;
    // The interfaces that are up.
    virtual QStringList interfaceNames() const = 0;
};
