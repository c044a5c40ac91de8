#pragma once

#include "Sui/views/View.h"

namespace vivantry {

struct SV_VSplitView1 {
    sui::View body() const;
};

} // namespace vivantry
