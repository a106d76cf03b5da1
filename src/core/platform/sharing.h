// Hands a text to other programs, which on the desktop means the clipboard.
#pragma once

#include "core/platform/platform.h"

#include <QString>

class Sharing : public PlatformService {
public:
    static constexpr auto channel = "hokm/sharing";

    virtual void shareText(const QString& text) = 0;
};
