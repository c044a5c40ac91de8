#include "Sui/views/layout/Containers.h"
#include "Sui/layout/LayoutSupport.h"

#include <algorithm>

namespace sui {

namespace {

struct Chosen {
    std::size_t index = 0;
};

// Shows the first candidate whose ideal size fits the proposal along the constrained axes, and the
// last one when none does. Every candidate keeps its node so that it can be measured; only the chosen
// one is placed and drawn.
class ViewThatFitsImpl final : public ViewImpl {
public:
    ViewThatFitsImpl(bool horizontal, bool vertical, ViewList content)
        : m_horizontal(horizontal), m_vertical(vertical), m_content(std::move(content))
    {
    }
    const char *name() const override { return "ViewThatFits"; }
    bool equals(const ViewImpl &other) const override
    {
        auto o = dynamic_cast<const ViewThatFitsImpl *>(&other);
        if (!o || o->m_horizontal != m_horizontal || o->m_vertical != m_vertical || o->m_content.size() != m_content.size())
            return false;
        for (std::size_t i = 0; i < m_content.size(); ++i)
            if (!sameView(o->m_content[i], m_content[i]))
                return false;
        return true;
    }
    void updateChildren(Node &node) const override
    {
        std::vector<FlatChild> list;
        flattenInto(m_content, list, ViewID{0});
        node.updateChildList(list, node.environment());
    }
    Size sizeThatFits(Node &node, const ProposedSize &proposal) const override
    {
        if (node.children().empty())
            return Size(0, 0);
        return node.child(choose(node, proposal))->sizeThatFits(proposal);
    }
    void placeChildren(Node &node, const Size &size, const ProposedSize &proposal) const override
    {
        if (node.children().empty())
            return;
        const std::size_t index = choose(node, proposal);
        node.storage<Chosen>().index = index;
        Node &child = *node.child(index);
        const Size s = child.sizeThatFits(proposal);
        child.place(alignedOrigin(child, s, size, Alignment::center), proposal);
    }
    std::optional<double> explicitAlignment(Node &node, const AlignmentKey *key, const Size &size) const override
    {
        if (node.children().empty())
            return std::nullopt;
        Node &child = *node.child(node.storage<Chosen>().index);
        return child.explicitAlignment(key, child.sizeThatFits(node.proposalFor(size)));
    }
    void render(Node &node, RenderContext &context) const override
    {
        if (Node *child = node.child(node.storage<Chosen>().index))
            context.renderNode(*child);
    }

private:
    std::size_t choose(Node &node, const ProposedSize &proposal) const
    {
        const ProposedSize ideal{m_horizontal ? std::nullopt : proposal.width, m_vertical ? std::nullopt : proposal.height};
        const auto fits = [](bool constrained, std::optional<double> offered, double length) {
            return !constrained || !offered || length <= *offered + 1e-9;
        };
        const std::size_t last = node.children().size() - 1;
        for (std::size_t i = 0; i < last; ++i) {
            const Size s = node.child(i)->sizeThatFits(ideal);
            if (fits(m_horizontal, proposal.width, s.width()) && fits(m_vertical, proposal.height, s.height()))
                return i;
        }
        return last;
    }

    bool m_horizontal;
    bool m_vertical;
    ViewList m_content;
};

} // namespace

View ViewThatFits(const ViewList &content) { return ViewThatFits(ViewThatFitsOptions{}, content); }
View ViewThatFits(const ViewThatFitsOptions &options, const ViewList &content)
{
    const bool horizontal = std::find(options.in.begin(), options.in.end(), Axis::horizontal) != options.in.end();
    const bool vertical = std::find(options.in.begin(), options.in.end(), Axis::vertical) != options.in.end();
    return View(std::make_shared<ViewThatFitsImpl>(horizontal, vertical, content));
}

} // namespace sui
