#pragma once

#include "Sui/views/View.h"

namespace vivantry {

// The card many examples set their content on: the content padded by `padding`, on a
// rounded "code-background" card with a black shadow, 300 points wide, with 10 points
// around it.
struct Common {
    double padding = 0;
    sui::View body(const sui::View &content) const;
};

} // namespace vivantry
