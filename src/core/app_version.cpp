/*
 * Returns the version and build number that macros fix at compile time.
 */
#include "core/app_version.h"

QString appVersion()
{
    return HOKM_VERSION;
}

int appBuildNumber()
{
    return HOKM_BUILD;
}
