#pragma once

#include "Sui/views/View.h"

namespace vivantry {

// The soft grey gradient behind the fallback messages, from the top-leading to the
// bottom-trailing corner; it follows the colour scheme of its environment.
struct MessageBackgroundView {
    sui::Environment<sui::ColorScheme> scheme{sui::env::colorScheme};
    sui::View body() const;
};

} // namespace vivantry
