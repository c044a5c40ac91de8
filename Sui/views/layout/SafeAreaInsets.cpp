#include "Sui/layout/LayoutModifiers.h"

#include "Sui/views/View.h"
#include "Sui/layout/SafeArea.h"
#include "Sui/layout/SafeAreaInsetLayout.h"

namespace sui {

View LayoutModifiers::safeAreaInset(VerticalEdge edge, HorizontalAlignment alignment, std::optional<double> spacing,
                                    const View &content) const
{
    return make::safeAreaInset(self(), content, Axis::vertical, edge == VerticalEdge::bottom, alignment.key(), spacing);
}

View LayoutModifiers::safeAreaInset(HorizontalEdge edge, VerticalAlignment alignment, std::optional<double> spacing,
                                    const View &content) const
{
    return make::safeAreaInset(self(), content, Axis::horizontal, edge == HorizontalEdge::trailing, alignment.key(), spacing);
}

View LayoutModifiers::scenePadding(EdgeSet edges) const { return padding(edges, scenePaddingLength); }

} // namespace sui
