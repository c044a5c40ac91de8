#pragma once

namespace quillmark {

// The text size factor ("TextZoomLevel") of the View menu's commands.
namespace TextZoom {

constexpr double minimumLevel = 0.5;
constexpr double maximumLevel = 2.0;
// The step of the View menu's bigger and smaller commands.
constexpr double step = 0.1;

// The level limited to 0.5 ... 2.0.
double clampedLevel(double level);

} // namespace TextZoom

} // namespace quillmark
