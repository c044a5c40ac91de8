#pragma once

#include "Sui/views/colors/Color.h"

#include <vector>

namespace vivantry {

// Red, orange, yellow, green, blue, purple and pink: the colours the gradient examples run through.
// Made on first use: the system colours are set up with the library, perhaps after an example's globals.
inline const std::vector<sui::ColorValue> &sevenColors()
{
    using sui::Color;
    static const std::vector<sui::ColorValue> colors{Color::red,  Color::orange, Color::yellow, Color::green,
                                                     Color::blue, Color::purple, Color::pink};
    return colors;
}

} // namespace vivantry
