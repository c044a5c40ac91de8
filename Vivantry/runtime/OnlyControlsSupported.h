#pragma once

#include "Sui/views/View.h"

namespace vivantry {

// Stands, inside an example, where a part that needs a newer system than the emulated one
// would run: an empty area that takes the space offered, beside the example's controls.
struct OnlyControlsSupported {
    sui::View body() const;
};

} // namespace vivantry
