#pragma once

#include "Sui/environment/Environment.h"
#include "Sui/views/View.h"

#include <functional>

namespace sui {

// A part of a control that a click runs, drawn by `body` with whether it is held down with the pointer on
// it (a disclosure arrow, a colour well), as a button tracks its press but outside the Tab order. Controls
// inside the body keep their own clicks. `action` gets the environment where the part is.
View Pressable(std::function<View(bool pressed)> body, std::function<void(const EnvironmentValues &)> action);

} // namespace sui
