// A line at the bottom of the window that the player can copy by hand.
#pragma once

#include "core/async/observable.h"

#include <QString>

namespace SnackBar {

void show(const QString& text);
// Empty while nothing is shown.
const Observable<QString>& text();

} // namespace SnackBar
