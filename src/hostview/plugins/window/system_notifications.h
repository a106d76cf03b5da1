// The scheduled notifications of the system that the client is built for.
#pragma once

#include "core/platform/local_notifications.h"

std::unique_ptr<LocalNotifications> makeSystemNotifications();
