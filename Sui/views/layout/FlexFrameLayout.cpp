#include "Sui/views/View.h"
#include "Sui/layout/LayoutSupport.h"

#include <algorithm>

namespace sui {

namespace {

struct Bounds {
    std::optional<double> min, ideal, max;
};

// frame(minWidth:idealWidth:maxWidth:minHeight:idealHeight:maxHeight:alignment:), per dimension:
// the child is proposed the frame's proposal clamped to [min, max], with `ideal` standing in for an
// unspecified proposal. With neither min nor max the frame takes the child's size. A min bound makes it
// at least min and at most the child's size or the proposal, whichever is less; a max bound then makes
// it at most max and at least that result or the proposal, whichever is more. So a frame is never wider
// than its max, even round a wider child (which overflows it, centred by the alignment).
// An unspecified proposal counts as `ideal` when given, else as the child's size.
double frameLength(const Bounds &b, std::optional<double> proposed, double child)
{
    const double p = proposed ? *proposed : (b.ideal ? *b.ideal : child);
    double length = child;
    if (b.min)
        length = std::max(*b.min, std::min(length, p));
    if (b.max)
        length = std::min(*b.max, std::max(length, p));
    return length;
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

class FlexFrameLayout final : public UnaryLayout<FlexFrameLayout> {
public:
    struct Inputs {
        Bounds width, height;
        template <typename F>
        void fields(F &&f)
        {
            f(width.min);
            f(width.ideal);
            f(width.max);
            f(height.min);
            f(height.ideal);
            f(height.max);
        }
    };

    FlexFrameLayout(const View &content, const FlexFrameOptions &o)
        : UnaryLayout(content),
          m_inputs{{o.minWidth, o.idealWidth, o.maxWidth}, {o.minHeight, o.idealHeight, o.maxHeight}},
          m_alignment(o.alignment)
    {
    }
    const char *name() const override { return "flexFrame"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        const auto &o = static_cast<const FlexFrameLayout &>(other);
        auto same = [](const Bounds &a, const Bounds &b) { return a.min == b.min && a.ideal == b.ideal && a.max == b.max; };
        return same(o.m_inputs.width, m_inputs.width) && same(o.m_inputs.height, m_inputs.height) && o.m_alignment == m_alignment;
    }
    void animatableData(std::vector<double> &out, const EnvironmentValues &) const override { appendAnimatable(m_inputs, out); }

    ProposedSize childProposal(const Node &node, const ProposedSize &proposal) const
    {
        const Inputs f = presentedInputs(node, m_inputs);
        return ProposedSize{childLength(f.width, proposal.width), childLength(f.height, proposal.height)};
    }
    Size sizeFor(const Node &node, const ProposedSize &proposal, const Size &child) const
    {
        const Inputs f = presentedInputs(node, m_inputs);
        return Size(frameLength(f.width, proposal.width, child.width()), frameLength(f.height, proposal.height, child.height()));
    }
    Point childOrigin(Node &node, const Size &size, const Size &child) const
    {
        return alignedOrigin(*node.child(0), child, size, m_alignment);
    }

private:
    Inputs m_inputs;
    Alignment m_alignment;
};

} // namespace

View LayoutModifiers::frame(const FlexFrameOptions &options) const { return View(std::make_shared<FlexFrameLayout>(self(), options)); }

} // namespace sui
