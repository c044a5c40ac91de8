#include "Sui/Color.h"
#include "Sui/Controls.h"
#include "Sui/Text.h"
#include "Sui/graph/Modifiers.h"
#include "Sui/graph/Node.h"
#include "Sui/graph/RenderContext.h"
#include "Sui/graph/ViewGraph.h"

#include <algorithm>

namespace sui {

namespace {

// The macOS push button of regular size: 20 points high, its label inset 10 points on each side.
constexpr double buttonHeight = 20;
constexpr double buttonInset = 10;

class ButtonImpl final : public ViewImpl {
public:
    ButtonImpl(View label, std::function<void()> action) : m_label(std::move(label)), m_action(std::move(action)) {}
    const char *name() const override { return "Button"; }
    // The action is a closure; a rebuilt button always counts as changed.
    bool equals(const ViewImpl &) const override { return false; }
    void updateChildren(Node &node) const override { node.updateChild(0, m_label, node.environment()); }
    Size sizeThatFits(Node &node, const ProposedSize &proposal) const override
    {
        const Size label = node.child(0)->sizeThatFits(labelProposal(proposal));
        return Size(label.width() + 2 * buttonInset, std::max(buttonHeight, label.height() + 4));
    }
    void placeChildren(Node &node, const Size &size, const ProposedSize &proposal) const override
    {
        const ProposedSize p = labelProposal(proposal);
        Node &label = *node.child(0);
        const Size s = label.sizeThatFits(p);
        label.place(Point((size.width() - s.width()) / 2, (size.height() - s.height()) / 2), p);
    }
    std::optional<double> explicitAlignment(Node &node, const AlignmentKey *key, const Size &) const override
    {
        Node &label = *node.child(0);
        if (auto v = label.explicitAlignment(key, label.frame().size()))
            return *v + (key->axis == Axis::horizontal ? label.frame().x() : label.frame().y());
        return std::nullopt;
    }
    void render(Node &node, RenderContext &context) const override
    {
        const Rect rect(Point(0, 0), node.presentedFrame().size());
        const bool enabled = node.environment().get(env::isEnabled);
        const bool pressed = node.graph().pressedNode() == &node;
        context.drawButton(rect, pressed, enabled);
        context.renderChildren(node);
        if (!enabled)
            return;
        QPainterPath area;
        area.addRect(rect);
        node.graph().addTapTarget({context.transform().map(area), &node, m_action, 1, true});
    }

private:
    // The label is offered the width inside the insets and its ideal height.
    static ProposedSize labelProposal(const ProposedSize &proposal)
    {
        ProposedSize p;
        if (proposal.width)
            p.width = std::max(0.0, *proposal.width - 2 * buttonInset);
        return p;
    }
    View m_label;
    std::function<void()> m_action;
};

} // namespace

View Button(const QString &title, std::function<void()> action)
{
    return Button(std::move(action), Text(title));
}

View Button(std::function<void()> action, const View &label)
{
    return View(std::make_shared<ButtonImpl>(label, std::move(action)));
}


} // namespace sui
