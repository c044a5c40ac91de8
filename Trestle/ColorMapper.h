#pragma once

#include "Trestle/DynamicColor.h"

namespace trestle {

// A colour as documents write it (the dark theme's value) and its appearance-following
// replacement.
struct ColorMapper {
    QColor from;
    DynamicColor to;
};

} // namespace trestle
