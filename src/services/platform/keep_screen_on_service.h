// Keeps the display awake while the client runs.
#pragma once

namespace KeepScreenOnService {

void enable();

} // namespace KeepScreenOnService
