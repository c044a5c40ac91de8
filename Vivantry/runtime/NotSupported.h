#pragma once

#include "Sui/views/View.h"

namespace vivantry {

// Shown in place of an example that no registry knows on the running system.
struct NotSupported {
    sui::View body() const;
};

} // namespace vivantry
