#include "Sui/layout/LayoutSupport.h"

namespace sui {

namespace {

// fixedSize: the fixed axes of the proposal become unspecified, so the child takes its ideal size there.
class FixedSizeLayout final : public ModifierOf<FixedSizeLayout> {
public:
    FixedSizeLayout(const View &content, bool horizontal, bool vertical)
        : ModifierOf(content), m_horizontal(horizontal), m_vertical(vertical)
    {
    }
    const char *name() const override { return "fixedSize"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        const auto &o = static_cast<const FixedSizeLayout &>(other);
        return o.m_horizontal == m_horizontal && o.m_vertical == m_vertical;
    }
    Size sizeThatFits(Node &node, const ProposedSize &proposal) const override
    {
        return node.child(0)->sizeThatFits(childProposal(proposal));
    }
    void placeChildren(Node &node, const Size &, const ProposedSize &proposal) const override
    {
        const ProposedSize p = childProposal(proposal);
        node.child(0)->place(Point(0, 0), p);
    }

private:
    ProposedSize childProposal(const ProposedSize &p) const
    {
        return ProposedSize{m_horizontal ? std::nullopt : p.width, m_vertical ? std::nullopt : p.height};
    }
    bool m_horizontal;
    bool m_vertical;
};

} // namespace

View make::fixedSize(const View &content, bool horizontal, bool vertical)
{
    return View(std::make_shared<FixedSizeLayout>(content, horizontal, vertical));
}

} // namespace sui
