#include "Sui/layout/LayoutSupport.h"

#include <algorithm>

namespace sui {

namespace {

struct Bounds {
    std::optional<double> min, ideal, max;
};

// frame(minWidth:idealWidth:maxWidth:minHeight:idealHeight:maxHeight:alignment:), per dimension:
// the child is proposed the frame's proposal clamped to [min, max], with `ideal` standing in for an
// unspecified proposal. With neither min nor max the frame takes the child's size; otherwise it takes
// the proposal clamped to [min, max], a missing bound standing for the child's size (so with min only a
// proposal above the child's size gives the child's size, with max only one below it does the same).
// An unspecified proposal counts as `ideal` when given, else as the child's size.
double frameLength(const Bounds &b, std::optional<double> proposed, double child)
{
    if (!b.min && !b.max)
        return child;
    const double p = proposed ? *proposed : (b.ideal ? *b.ideal : child);
    const double lo = b.min ? *b.min : child;
    const double hi = b.max ? *b.max : child;
    return std::max(lo, std::min(p, hi));
}

std::optional<double> childLength(const Bounds &b, std::optional<double> proposed)
{
    if (!proposed)
        return b.ideal;
    double p = *proposed;
    if (b.max)
        p = std::min(p, *b.max);
    if (b.min)
        p = std::max(p, *b.min);
    return p;
}

class FlexFrameLayout final : public ModifierOf<FlexFrameLayout> {
public:
    FlexFrameLayout(const View &content, const FlexFrameOptions &options) : ModifierOf(content), m_options(options) {}
    const char *name() const override { return "flexFrame"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        const auto &o = static_cast<const FlexFrameLayout &>(other).m_options;
        const auto &m = m_options;
        return o.minWidth == m.minWidth && o.idealWidth == m.idealWidth && o.maxWidth == m.maxWidth &&
               o.minHeight == m.minHeight && o.idealHeight == m.idealHeight && o.maxHeight == m.maxHeight &&
               o.alignment == m.alignment;
    }
    void animatableData(std::vector<double> &out, const EnvironmentValues &) const override
    {
        const auto &m = m_options;
        out.insert(out.end(), {valueOrNaN(m.minWidth), valueOrNaN(m.idealWidth), valueOrNaN(m.maxWidth),
                               valueOrNaN(m.minHeight), valueOrNaN(m.idealHeight), valueOrNaN(m.maxHeight)});
    }

    Size sizeThatFits(Node &node, const ProposedSize &proposal) const override
    {
        const Bounds w = bounds(node, 0), h = bounds(node, 3);
        const Size s = node.child(0)->sizeThatFits(childProposal(node, proposal));
        return Size(frameLength(w, proposal.width, s.width()), frameLength(h, proposal.height, s.height()));
    }
    void placeChildren(Node &node, const Size &size, const ProposedSize &proposal) const override
    {
        Node &child = *node.child(0);
        const ProposedSize p = childProposal(node, proposal);
        const Size s = child.sizeThatFits(p);
        child.place(alignedOrigin(child, s, size, m_options.alignment), p);
    }
    std::optional<double> explicitAlignment(Node &node, const AlignmentKey *key, const Size &size) const override
    {
        Node &child = *node.child(0);
        const ProposedSize p = childProposal(node, node.proposalFor(size));
        const Size s = child.sizeThatFits(p);
        return shifted(child.explicitAlignment(key, s), key, alignedOrigin(child, s, size, m_options.alignment));
    }

private:
    static Bounds bounds(const Node &node, std::size_t first)
    {
        return Bounds{optionalValue(node.animatableValue(first)), optionalValue(node.animatableValue(first + 1)),
                      optionalValue(node.animatableValue(first + 2))};
    }
    static ProposedSize childProposal(const Node &node, const ProposedSize &proposal)
    {
        return ProposedSize{childLength(bounds(node, 0), proposal.width), childLength(bounds(node, 3), proposal.height)};
    }
    FlexFrameOptions m_options;
};

} // namespace

View make::flexFrame(const View &content, const FlexFrameOptions &options)
{
    return View(std::make_shared<FlexFrameLayout>(content, options));
}

} // namespace sui
