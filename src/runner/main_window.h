// The title and the first geometry of the main window, in logical pixels.
#pragma once

namespace MainWindow {

inline constexpr auto title = "Veltoran Hokm";
inline constexpr int x = 10;
inline constexpr int y = 10;
inline constexpr int width = 1280;
inline constexpr int height = 800;

} // namespace MainWindow
