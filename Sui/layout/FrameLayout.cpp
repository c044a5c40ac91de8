#include "Sui/layout/LayoutSupport.h"

namespace sui {

namespace {

// frame(width:height:alignment:): a fixed dimension replaces the proposal to the child and is the frame's
// size in that dimension; an unset one passes the proposal through and takes the child's size.
class FrameLayout final : public ModifierOf<FrameLayout> {
public:
    FrameLayout(const View &content, const FrameOptions &options) : ModifierOf(content), m_options(options) {}
    const char *name() const override { return "frame"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        const auto &o = static_cast<const FrameLayout &>(other).m_options;
        return o.width == m_options.width && o.height == m_options.height && o.alignment == m_options.alignment;
    }
    void animatableData(std::vector<double> &out, const EnvironmentValues &) const override
    {
        out.insert(out.end(), {valueOrNaN(m_options.width), valueOrNaN(m_options.height)});
    }

    Size sizeThatFits(Node &node, const ProposedSize &proposal) const override
    {
        const auto w = optionalValue(node.animatableValue(0));
        const auto h = optionalValue(node.animatableValue(1));
        if (w && h)
            return Size(*w, *h);
        const Size s = node.child(0)->sizeThatFits(childProposal(node, proposal));
        return Size(w.value_or(s.width()), h.value_or(s.height()));
    }
    void placeChildren(Node &node, const Size &size, const ProposedSize &proposal) const override
    {
        const ProposedSize p = childProposal(node, proposal);
        Node &child = *node.child(0);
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
    static ProposedSize childProposal(const Node &node, const ProposedSize &proposal)
    {
        const auto w = optionalValue(node.animatableValue(0));
        const auto h = optionalValue(node.animatableValue(1));
        return ProposedSize{w ? w : proposal.width, h ? h : proposal.height};
    }
    FrameOptions m_options;
};

} // namespace

View make::frame(const View &content, const FrameOptions &options)
{
    return View(std::make_shared<FrameLayout>(content, options));
}

} // namespace sui
