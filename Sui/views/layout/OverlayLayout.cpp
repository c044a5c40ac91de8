#include "Sui/render/RenderContext.h"
#include "Sui/views/View.h"
#include "Sui/layout/LayoutSupport.h"

namespace sui {

namespace {

// overlay and background: the secondary view is proposed exactly the size of the content and aligned
// to it; the pair has the content's size. A background is drawn first.
class OverlayLayout final : public ModifierOf<OverlayLayout> {
public:
    OverlayLayout(const View &content, const View &secondary, Alignment alignment, bool behind)
        : ModifierOf(content), m_secondary(secondary), m_alignment(alignment), m_behind(behind)
    {
    }
    const char *name() const override { return m_behind ? "background" : "overlay"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        const auto &o = static_cast<const OverlayLayout &>(other);
        return o.m_behind == m_behind && o.m_alignment == m_alignment && sameView(o.m_secondary, m_secondary);
    }
    void updateChildren(Node &node) const override
    {
        node.updateChild(0, content(), node.environment());
        node.updateChild(1, m_secondary, node.environment());
    }
    Size sizeThatFits(Node &node, const ProposedSize &proposal) const override { return node.child(0)->sizeThatFits(proposal); }
    void placeChildren(Node &node, const Size &size, const ProposedSize &proposal) const override
    {
        node.child(0)->place(Point(0, 0), proposal);
        placeSecondaryWhenDrawn(node, size, m_alignment);
    }
    void render(Node &node, RenderContext &context) const override { renderWithSecondary(node, context, m_behind); }
    std::optional<Rect> drawnArea(Node &) const override { return Rect(); }

private:
    View m_secondary;
    Alignment m_alignment;
    bool m_behind;
};

} // namespace

View DrawingModifiers::overlay(const View &content, Alignment alignment) const
{
    return View(std::make_shared<OverlayLayout>(self(), content, alignment, false));
}

View DrawingModifiers::background(const View &content, Alignment alignment) const
{
    return View(std::make_shared<OverlayLayout>(self(), content, alignment, true));
}

} // namespace sui
