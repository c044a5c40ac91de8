#include "Sui/views/View.h"
#include "Sui/layout/GridCellTraits.h"

namespace sui {

View LayoutModifiers::gridCellColumns(int count) const { return make::gridCellColumns(self(), count); }

View LayoutModifiers::gridCellAnchor(UnitPoint anchor) const { return make::gridCellAnchor(self(), anchor); }

View LayoutModifiers::gridColumnAlignment(HorizontalAlignment guide) const { return make::gridColumnAlignment(self(), guide); }

View LayoutModifiers::gridCellUnsizedAxes(std::initializer_list<Axis> axes) const
{
    bool horizontal = false;
    bool vertical = false;
    for (Axis axis : axes)
        (axis == Axis::horizontal ? horizontal : vertical) = true;
    return make::gridCellUnsizedAxes(self(), horizontal, vertical);
}

} // namespace sui
