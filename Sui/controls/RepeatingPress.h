#pragma once

#include "Sui/views/View.h"

#include <functional>

namespace sui {

// AppKit's autorepeat: the clock time of the repeat that follows `repeats` earlier ones, for a press at
// `pressedAt` (the first comes half a second after the press, then ten a second).
double repeatTime(double pressedAt, int repeats);

// `content` as a button that runs `action` on the press, then, held, at every repeatTime while the pointer
// stays on it (off it the repeats wait), until the release: the arrows of a calendar's month, a stepper's.
View RepeatingPress(const View &content, std::function<void()> action);

} // namespace sui
