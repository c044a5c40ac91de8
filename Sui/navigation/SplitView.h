#pragma once

#include "Sui/views/View.h"

namespace sui {

// macOS split views: the panes side by side (HSplitView) or one above the other (VSplitView), with a thin
// divider between each two that the user drags. A drag moves only the two panes beside the divider and
// stops where either would pass its frame's minimum or maximum; a pane with a fixed length never changes.
// The panes share the length at first as evenly as their bounds allow.
View HSplitView(const ViewList &content);
View VSplitView(const ViewList &content);

} // namespace sui
