#include "Sui/platform/FixedSteps.h"

#include <cmath>

namespace sui::platform {

int FixedSteps::advance(double seconds, const std::function<void(double from, double to)> &step)
{
    if (!std::isfinite(seconds))
        return 0;
    if (!m_started) {
        m_started = true;
        m_start = seconds;
        return 0;
    }
    const double target = seconds - m_start;
    if (target - m_elapsed > m_longest)
        m_elapsed = target - m_longest;
    int steps = 0;
    while (m_elapsed + m_step <= target + 1e-9) {
        const double from = m_elapsed;
        m_elapsed += m_step;
        step(from, m_elapsed);
        ++steps;
    }
    return steps;
}

} // namespace sui::platform
