// onTapGesture: what the content draws, or its content shape, answers taps of the given count.
#include "Sui/views/View.h"
#include "Sui/gestures/TapArea.h"
#include "Sui/graph/Node.h"
#include "Sui/render/RenderContext.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/gestures/InputTargets.h"
#include "Sui/layout/LayoutSupport.h"

namespace sui {

namespace {

class TapModifier final : public PassThrough<TapModifier> {
public:
    TapModifier(const View &content, int count, std::function<void()> action)
        : PassThrough(content), m_count(count), m_action(std::move(action))
    {
    }
    const char *name() const override { return "onTapGesture"; }
    bool sameParameters(const ModifierImpl &) const override { return false; }
    void render(Node &node, RenderContext &context) const override
    {
        ViewGraph &graph = node.graph();
        const std::size_t index = graph.input().tapTargetCount();
        TapTarget target{QPainterPath(), &node, m_action, m_count, false};
        target.isTapGesture = true;
        graph.input().addTapTarget(std::move(target));
        renderChildrenAsTapArea(node, context, index);
    }

private:
    int m_count;
    std::function<void()> m_action;
};

} // namespace

View GestureModifiers::onTapGesture(std::function<void()> action) const { return onTapGesture(1, std::move(action)); }
View GestureModifiers::onTapGesture(int count, std::function<void()> action) const
{
    return View(std::make_shared<TapModifier>(self(), count, std::move(action)));
}

} // namespace sui
