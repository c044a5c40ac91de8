#pragma once

#include "Sui/graph/ViewBase.h"
#include "Sui/layout/Alignment.h"
#include "Sui/layout/Geometry.h"

#include <optional>

namespace sui {

class Node;

// What a cell tells the grid about itself (gridCellColumns, gridCellAnchor, gridColumnAlignment,
// gridCellUnsizedAxes); defaults when it says nothing.
struct GridCellTraits {
    int columns = 1;
    std::optional<UnitPoint> anchor;
    std::optional<HorizontalAlignment> columnAlignment;
    bool unsizedHorizontally = false;
    bool unsizedVertically = false;

    static GridCellTraits of(const Node &cell);
};

} // namespace sui

namespace sui::make {

// The content telling its grid one of its traits.
ViewBase gridCellColumns(const ViewBase &content, int count);
ViewBase gridCellAnchor(const ViewBase &content, UnitPoint anchor);
ViewBase gridColumnAlignment(const ViewBase &content, HorizontalAlignment guide);
ViewBase gridCellUnsizedAxes(const ViewBase &content, bool horizontal, bool vertical);

} // namespace sui::make
