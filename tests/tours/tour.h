// A tour walks through a part of the client in each language and takes its screenshots.
#pragma once

#include "rig/view_rig.h"
#include "services/locale/locale_service.h"

class Tour : public testing::TestWithParam<Language> {
protected:
    Tour() { LocaleService::setLocale(GetParam()); }

    ViewRig rig;
};
