// The numbers of the resources, shared with the resource script.
#pragma once

#define APP_ICON 101
