#include "Sui/controls/RepeatingPress.h"

#include "Sui/controls/ControlParts.h"
#include "Sui/gestures/InputTargets.h"
#include "Sui/graph/Node.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/render/RenderContext.h"

namespace sui {

namespace {

constexpr double repeatDelay = 0.5;
constexpr double repeatsPerSecond = 10;

struct HeldState {
    bool held = false;
    bool onContent = false;
    double pressedAt = 0;
    int repeats = 0;
};

class RepeatingPressImpl final : public ViewImpl {
public:
    RepeatingPressImpl(View content, std::function<void()> action) : m_content(std::move(content)), m_action(std::move(action)) {}
    const char *name() const override { return "RepeatingPress"; }
    bool equals(const ViewImpl &) const override { return false; }

    void updateChildren(Node &node) const override { node.updateChild(0, m_content, node.environment()); }

    void render(Node &node, RenderContext &context) const override
    {
        context.renderChildren(node);
        const Size size = node.presentedFrame().size();
        const QRectF area(0, 0, size.width(), size.height());
        Node *n = &node;
        controlparts::addTracker(node, context, area, [n, area](PointerPhase phase, const QPointF &p) {
            HeldState &held = n->storage<HeldState>();
            if (phase == PointerPhase::began) {
                held = {true, true, n->graph().clock().now(), 0};
                act(*n);
                scheduleRepeat(*n);
            } else if (phase == PointerPhase::moved) {
                held.onContent = area.contains(p);
            } else {
                held.held = false;
                n->graph().removeAlarms(n);
            }
        });
    }

private:
    static void act(Node &node)
    {
        if (const auto *impl = dynamic_cast<const RepeatingPressImpl *>(&node.view()); impl && impl->m_action)
            impl->m_action();
    }

    static void scheduleRepeat(Node &node)
    {
        const HeldState &held = node.storage<HeldState>();
        node.graph().addAlarm(&node, repeatTime(held.pressedAt, held.repeats), [n = &node] {
            HeldState &now = n->storage<HeldState>();
            if (!now.held || n->graph().input().pressedNode() != n)
                return;
            ++now.repeats;
            if (now.onContent)
                act(*n);
            scheduleRepeat(*n);
        });
    }

    View m_content;
    std::function<void()> m_action;
};

} // namespace

double repeatTime(double pressedAt, int repeats) { return pressedAt + repeatDelay + repeats / repeatsPerSecond; }

View RepeatingPress(const View &content, std::function<void()> action)
{
    return View(std::make_shared<RepeatingPressImpl>(content, std::move(action)));
}

} // namespace sui
