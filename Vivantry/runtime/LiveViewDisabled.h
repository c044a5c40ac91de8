#pragma once

#include "Sui/views/View.h"

namespace vivantry {

// Shown in place of every example while live examples are switched off.
struct LiveViewDisabled {
    sui::View body() const;
};

} // namespace vivantry
