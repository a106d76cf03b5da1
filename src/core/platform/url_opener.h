// Opens an address outside the client.
#pragma once

#include "core/platform/platform.h"

#include <QUrl>

class UrlOpener : public PlatformService {
public:
    static constexpr auto channel = "hokm/url-opener";

    virtual bool open(const QUrl& url) = 0;
};
