#pragma once

#include "Vivantry/runtime/OperatingSystemVersion.h"
#include "Vivantry/runtime/SUITextView.h"

#include "Sui/views/View.h"

namespace vivantry {

// The page of an example with editable code whose running view and controls are views of their own that
// touch: the snippet across the top and, below it, the two side by side, each framed to half the width with
// no space between them, all on the "code-background" colour. On a system older than `runningNeeds` the
// running half is the empty OnlyControlsSupported area, while the snippet and the controls keep working.
struct SideBySidePlaygroundFrame {
    SUITextView snippet;
    sui::View running;
    sui::View controls;
    OperatingSystemVersion runningNeeds;

    sui::View body() const;
};

} // namespace vivantry
