// The version of this build of the client.
#pragma once

#include <QString>

QString appVersion();
int appBuildNumber();
