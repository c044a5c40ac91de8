#pragma once

#include <functional>

namespace sui::platform {

// Turns clock times into a whole number of fixed simulation steps, so that a simulation reaches the same
// state at the same time whatever the frame rate. The first time given is the start; a jump of more than
// `longestCatchUp` seconds runs only its last part, so a stalled clock never makes a frame run for long.
class FixedSteps {
public:
    FixedSteps(double stepDuration, double longestCatchUp) : m_step(stepDuration), m_longest(longestCatchUp) {}

    // Runs `step(from, to)` for each step needed to reach `seconds` (times since the start) and returns how
    // many ran; times that are not numbers or go back run none.
    int advance(double seconds, const std::function<void(double from, double to)> &step);
    double elapsed() const { return m_elapsed; } // since the start, in whole steps
    double stepDuration() const { return m_step; }

private:
    double m_step, m_longest;
    double m_start = 0, m_elapsed = 0;
    bool m_started = false;
};

} // namespace sui::platform
