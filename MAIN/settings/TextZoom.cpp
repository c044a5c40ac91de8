#include "MAIN/settings/TextZoom.h"

#include <algorithm>
#include <cmath>

namespace quillmark {

double TextZoom::clampedLevel(double level)
{
    if (std::isnan(level))
        return 1.0;
    return std::clamp(level, minimumLevel, maximumLevel);
}

} // namespace quillmark
