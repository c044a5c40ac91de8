#include "Sui/layout/LayoutSupport.h"

#include <algorithm>

namespace sui {

namespace {

// Padding proposes its proposal less the insets (never below zero) and adds the insets to the answer.
class PaddingLayout final : public ModifierOf<PaddingLayout> {
public:
    PaddingLayout(const View &content, const EdgeInsets &insets) : ModifierOf(content), m_insets(insets) {}
    const char *name() const override { return "padding"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        return static_cast<const PaddingLayout &>(other).m_insets == m_insets;
    }
    void animatableData(std::vector<double> &out, const EnvironmentValues &) const override
    {
        out.insert(out.end(), {m_insets.top, m_insets.leading, m_insets.bottom, m_insets.trailing});
    }

    Size sizeThatFits(Node &node, const ProposedSize &proposal) const override
    {
        const EdgeInsets e = insets(node);
        const Size s = node.child(0)->sizeThatFits(inner(proposal, e));
        return Size(s.width() + e.leading + e.trailing, s.height() + e.top + e.bottom);
    }
    void placeChildren(Node &node, const Size &, const ProposedSize &proposal) const override
    {
        const EdgeInsets e = insets(node);
        const ProposedSize p = inner(proposal, e);
        node.child(0)->place(Point(e.leading, e.top), p);
    }
    std::optional<double> explicitAlignment(Node &node, const AlignmentKey *key, const Size &size) const override
    {
        const EdgeInsets e = insets(node);
        const Size inside(std::max(0.0, size.width() - e.leading - e.trailing),
                          std::max(0.0, size.height() - e.top - e.bottom));
        return shifted(node.child(0)->explicitAlignment(key, inside), key, Point(e.leading, e.top));
    }

private:
    static EdgeInsets insets(const Node &node)
    {
        return EdgeInsets{node.animatableValue(0), node.animatableValue(1), node.animatableValue(2),
                          node.animatableValue(3)};
    }
    static ProposedSize inner(const ProposedSize &p, const EdgeInsets &e)
    {
        ProposedSize r;
        if (p.width)
            r.width = std::max(0.0, *p.width - e.leading - e.trailing);
        if (p.height)
            r.height = std::max(0.0, *p.height - e.top - e.bottom);
        return r;
    }
    EdgeInsets m_insets;
};

} // namespace

View make::padding(const View &content, const EdgeInsets &insets)
{
    return View(std::make_shared<PaddingLayout>(content, insets));
}

} // namespace sui
