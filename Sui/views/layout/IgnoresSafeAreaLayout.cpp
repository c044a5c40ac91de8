#include "Sui/layout/SafeArea.h"
#include "Sui/layout/LayoutDirection.h"
#include "Sui/views/View.h"
#include "Sui/layout/LayoutSupport.h"
#include "Sui/layout/SafeAreaInsets.h"

#include <algorithm>

namespace sui {

namespace {

// ignoresSafeArea(_:edges:): the view answers its parent as before, but is laid out in its frame grown by
// the safe-area insets around it on the edges asked: under the content of each safeAreaInset above it whose
// remaining region it touches on that side. Insets nest: a view under two insets grows under both.
class IgnoresSafeAreaLayout final : public PassThrough<IgnoresSafeAreaLayout> {
public:
    IgnoresSafeAreaLayout(const View &content, SafeAreaRegions regions, EdgeSet edges)
        : PassThrough(content), m_regions(regions), m_edges(edges)
    {
    }
    const char *name() const override { return "ignoresSafeArea"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        const auto &o = static_cast<const IgnoresSafeAreaLayout &>(other);
        return o.m_regions == m_regions && o.m_edges.bits == m_edges.bits;
    }
    void placeChildren(Node &node, const Size &size, const ProposedSize &proposal) const override
    {
        const QMarginsF grow = growth(node, size);
        if (grow.isNull()) {
            node.child(0)->place(Point(0, 0), proposal);
            return;
        }
        const Size grown(size.width() + grow.left() + grow.right(), size.height() + grow.top() + grow.bottom());
        const ProposedSize grownProposal{grown.width(), grown.height()};
        const Size child = node.child(0)->sizeThatFits(grownProposal);
        // Centred in the grown frame; placed leading edge first, as the graph mirrors it right to left.
        const double leading = isRightToLeft(node.environment()) ? grow.right() : grow.left();
        node.child(0)->place(Point(-leading + (grown.width() - child.width()) / 2, -grow.top() + (grown.height() - child.height()) / 2),
                             grownProposal);
    }

private:
    // How far the frame grows on each side as drawn: walking up to the root, each safeAreaInset whose
    // modified view holds this one adds its inset on the sides where the (grown) frame reaches the edge of
    // the region that modifier left for its view.
    QMarginsF growth(const Node &node, const Size &size) const
    {
        QMarginsF grow;
        if (!m_regions.contains(SafeAreaRegions::containerBit))
            return grow; // the keyboard's safe area is never inset here
        const bool rtl = isRightToLeft(node.environment());
        const bool left = m_edges.contains(rtl ? Edge::trailing : Edge::leading);
        const bool right = m_edges.contains(rtl ? Edge::leading : Edge::trailing);
        const bool top = m_edges.contains(Edge::top), bottom = m_edges.contains(Edge::bottom);
        constexpr double touching = 1e-6;
        Rect rect(Point(0, 0), size);
        const Node *child = &node;
        for (const Node *parent = node.parent(); parent; child = parent, parent = parent->parent()) {
            rect = rect.translated(child->frame().topLeft());
            const std::optional<QMarginsF> insets = safeAreaInsetsAround(*parent, *child);
            if (!insets)
                continue;
            const Rect region = child->frame();
            const auto extend = [&](bool asked, double inset, double beyond) {
                // `beyond`: how far the frame already reaches past the region's edge (negative: short of it)
                return asked && inset > 0 && beyond > -touching ? std::max(0.0, inset - std::max(0.0, beyond)) : 0.0;
            };
            const double l = extend(left, insets->left(), region.left() - rect.left());
            const double t = extend(top, insets->top(), region.top() - rect.top());
            const double r = extend(right, insets->right(), rect.right() - region.right());
            const double b = extend(bottom, insets->bottom(), rect.bottom() - region.bottom());
            rect = Rect(rect.left() - l, rect.top() - t, rect.width() + l + r, rect.height() + t + b);
            grow += QMarginsF(l, t, r, b);
        }
        return grow;
    }

    SafeAreaRegions m_regions;
    EdgeSet m_edges;
};

} // namespace

View LayoutModifiers::ignoresSafeArea() const { return ignoresSafeArea(SafeAreaRegions::all(), EdgeSet::all()); }

View LayoutModifiers::ignoresSafeArea(const SafeAreaRegions &regions, EdgeSet edges) const
{
    return View(std::make_shared<IgnoresSafeAreaLayout>(self(), regions, edges));
}

} // namespace sui
