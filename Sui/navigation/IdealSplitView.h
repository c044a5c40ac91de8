#pragma once

#include "Sui/views/View.h"

namespace sui {

// An HSplitView whose panes start at their ideal widths, the last one taking what is left (the columns
// of a navigation split view). A column that does not say how narrow it may be keeps at least
// `navigationColumnMinimumWidth` (or its ideal width, when that is less).
View HSplitViewFromIdealWidths(const ViewList &content);
constexpr double navigationColumnMinimumWidth = 100; // Sui's choice

// The least and greatest width a column asks for (navigationSplitViewColumnWidth). The column's view fills
// its column, so the split view reads the column's bounds from this value rather than from the view's sizes.
struct ColumnWidthBounds {
    double minimum = 0;
    double maximum = 0;
};
View columnWidthBounds(const View &column, const ColumnWidthBounds &bounds);

} // namespace sui
