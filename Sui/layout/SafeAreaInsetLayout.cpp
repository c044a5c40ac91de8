#include "Sui/layout/SafeArea.h"
#include "Sui/layout/SafeAreaInsetLayout.h"
#include "Sui/layout/LayoutDirection.h"
#include "Sui/layout/SafeAreaInsets.h"
#include "Sui/layout/LayoutSupport.h"

#include <algorithm>

namespace sui {

namespace {

// safeAreaInset(edge:alignment:spacing:content:): the inset content stands along the edge, the view is laid
// out in what remains, `spacing` apart (negative: they overlap). Across, the pair is as wide (or tall) as
// the wider of the two, each placed by the alignment. The content is drawn above the view.
class SafeAreaInsetLayout final : public ModifierOf<SafeAreaInsetLayout> {
public:
    SafeAreaInsetLayout(const ViewBase &content, const ViewBase &inset, Axis axis, bool trailingEdge, const AlignmentKey *alignment,
                        double spacing)
        : ModifierOf(content), m_inset(inset), m_axis(axis), m_trailingEdge(trailingEdge), m_alignment(alignment), m_spacing(spacing)
    {
    }
    const char *name() const override { return "safeAreaInset"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        const auto &o = static_cast<const SafeAreaInsetLayout &>(other);
        return o.m_axis == m_axis && o.m_trailingEdge == m_trailingEdge && o.m_alignment == m_alignment && o.m_spacing == m_spacing &&
               sameView(o.m_inset, m_inset);
    }
    void updateChildren(Node &node) const override
    {
        node.updateChild(0, content(), node.environment());
        node.updateChild(1, m_inset, node.environment());
    }
    Size sizeThatFits(Node &node, const ProposedSize &proposal) const override
    {
        const Sizes s = measure(node, proposal);
        const double along = std::max(0.0, s.inset.along + m_spacing + s.main.along);
        const double across = std::max(s.inset.across, s.main.across);
        return m_axis == Axis::vertical ? Size(across, along) : Size(along, across);
    }
    void placeChildren(Node &node, const Size &size, const ProposedSize &proposal) const override
    {
        const Sizes s = measure(node, proposal);
        const double insetAt = m_trailingEdge ? s.main.along + m_spacing : 0;
        const double mainAt = m_trailingEdge ? 0 : s.inset.along + m_spacing;
        // The inset first: the view's subtree reads where it stands (safeAreaInsetsAround).
        place(*node.child(1), s.insetProposal, insetAt, size);
        place(*node.child(0), s.mainProposal, mainAt, size);
    }
    QMarginsF insetsAroundContent(const Node &node) const
    {
        const Size inset = node.child(1)->frame().size();
        const double length = std::max(0.0, (m_axis == Axis::vertical ? inset.height() : inset.width()) + m_spacing);
        if (m_axis == Axis::vertical)
            return m_trailingEdge ? QMarginsF(0, 0, 0, length) : QMarginsF(0, length, 0, 0);
        const bool right = m_trailingEdge != isRightToLeft(node.environment());
        return right ? QMarginsF(0, 0, length, 0) : QMarginsF(length, 0, 0, 0);
    }
    void render(Node &node, RenderContext &context) const override { renderWithSecondary(node, context, false); }

private:
    struct Extent {
        double along = 0, across = 0;
    };
    struct Sizes {
        ProposedSize mainProposal, insetProposal;
        Extent main, inset;
    };
    Extent extent(const Size &size) const
    {
        return m_axis == Axis::vertical ? Extent{size.height(), size.width()} : Extent{size.width(), size.height()};
    }
    // The inset is offered the whole width across and is asked its own height along; the view gets the rest.
    Sizes measure(Node &node, const ProposedSize &proposal) const
    {
        const Axis across = m_axis == Axis::vertical ? Axis::horizontal : Axis::vertical;
        Sizes s;
        s.insetProposal.set(across, proposal.along(across));
        s.inset = extent(node.child(1)->sizeThatFits(s.insetProposal));
        s.mainProposal = proposal;
        if (const auto along = proposal.along(m_axis))
            s.mainProposal.set(m_axis, std::max(0.0, *along - s.inset.along - m_spacing));
        s.main = extent(node.child(0)->sizeThatFits(s.mainProposal));
        return s;
    }
    void place(Node &child, const ProposedSize &proposal, double along, const Size &size) const
    {
        const Size childSize = child.sizeThatFits(proposal);
        const double across = ViewDimensions(size).value(m_alignment) - child.dimensions(childSize).value(m_alignment);
        child.place(m_axis == Axis::vertical ? Point(across, along) : Point(along, across), proposal);
    }

    ViewBase m_inset;
    Axis m_axis;
    bool m_trailingEdge;
    const AlignmentKey *m_alignment;
    double m_spacing;
};

// Stack spacing stands in for the system spacing when none is given.
constexpr double defaultInsetSpacing = 8;

} // namespace

std::optional<QMarginsF> safeAreaInsetsAround(const Node &node, const Node &child)
{
    const auto *layout = dynamic_cast<const SafeAreaInsetLayout *>(&node.view());
    if (!layout || node.child(0) != &child || !node.child(1))
        return std::nullopt;
    return layout->insetsAroundContent(node);
}

ViewBase make::safeAreaInset(const ViewBase &content, const ViewBase &inset, Axis axis, bool trailingEdge, const AlignmentKey *alignment,
                             std::optional<double> spacing)
{
    return ViewBase(
        std::make_shared<SafeAreaInsetLayout>(content, inset, axis, trailingEdge, alignment, spacing.value_or(defaultInsetSpacing)));
}

} // namespace sui
