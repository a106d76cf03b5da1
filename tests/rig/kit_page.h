// A page written on the spot, for trying out pieces of the kit in the real client.
#pragma once

#include "rig/view_rig.h"

// Lays the QML items over the client's pages; QtQuick, its layouts, the kit and any further modules are imported.
QQuickItem& showKitPage(ViewRig& rig, const QByteArray& items, const QByteArray& imports = {});
