#pragma once

#include "Sui/graph/Modifiers.h"
#include "Sui/graph/Node.h"
#include "Sui/graph/RenderContext.h"
#include "Sui/graph/ViewImpl.h"

#include <cmath>
#include <optional>

namespace sui {

// A presented animatable input that may be absent (NaN stands for nil).
inline std::optional<double> optionalValue(double v)
{
    return std::isnan(v) ? std::nullopt : std::optional<double>(v);
}
inline double valueOrNaN(const std::optional<double> &v) { return v ? *v : std::nan(""); }

// Where a child of `childSize` goes in a container of `size` so that their guides of `alignment` meet.
inline Point alignedOrigin(Node &child, const Size &childSize, const Size &size, const Alignment &alignment)
{
    const ViewDimensions container(size);
    const ViewDimensions dims = child.dimensions(childSize);
    return Point(container[alignment.horizontal] - dims[alignment.horizontal],
                 container[alignment.vertical] - dims[alignment.vertical]);
}

// Modifiers that leave their content its size and place (environment writers, drawing effects,
// preferences).
template <typename Derived>
class PassThrough : public ModifierOf<Derived> {
public:
    using ModifierOf<Derived>::ModifierOf;
    Size sizeThatFits(Node &node, const ProposedSize &proposal) const override
    {
        return node.child(0)->sizeThatFits(proposal);
    }
    void placeChildren(Node &node, const Size &, const ProposedSize &proposal) const override
    {
        node.child(0)->place(Point(0, 0), proposal);
    }
};

// Overlays and backgrounds: child 1 of `node` is offered the size of child 0 and aligned on it.
inline void placeSecondary(Node &node, const Size &size, const Alignment &alignment)
{
    Node &secondary = *node.child(1);
    const ProposedSize p = ProposedSize::of(size);
    const Size s = secondary.sizeThatFits(p);
    secondary.place(alignedOrigin(secondary, s, size, alignment), p);
}
inline void renderWithSecondary(Node &node, RenderContext &context, bool behind)
{
    context.renderNode(*node.child(behind ? 1 : 0));
    context.renderNode(*node.child(behind ? 0 : 1));
}

inline std::optional<double> shifted(std::optional<double> v, const AlignmentKey *key, const Point &origin)
{
    if (!v)
        return v;
    return *v + (key->axis == Axis::horizontal ? origin.x() : origin.y());
}

} // namespace sui
