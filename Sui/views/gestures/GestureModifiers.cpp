// Attaching gestures to views (gesture, simultaneousGesture, highPriorityGesture with their masks, the
// long press with its pressing state) and what decides where a view takes the pointer (contentShape,
// allowsHitTesting).
#include "Sui/gestures/Gesture.h"

#include "Sui/views/shapes/Shape.h"
#include "Sui/views/View.h"
#include "Sui/gestures/GestureArena.h"
#include "Sui/gestures/TapArea.h"
#include "Sui/graph/Node.h"
#include "Sui/render/RenderContext.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/gestures/InputTargets.h"
#include "Sui/layout/LayoutSupport.h"

namespace sui {

namespace {

// The gesture's target covers what its content draws; it lies under the subviews' own targets, so
// they come first. A mask without the subviews takes theirs away.
class GestureModifier final : public PassThrough<GestureModifier> {
public:
    GestureModifier(const View &content, AnyGesture gesture, GesturePriority priority, GestureMask mask)
        : PassThrough(content), m_gesture(std::move(gesture)), m_priority(priority), m_mask(mask)
    {
    }
    const char *name() const override { return "gesture"; }
    bool sameParameters(const ModifierImpl &) const override { return false; } // the actions are closures
    void render(Node &node, RenderContext &context) const override
    {
        ViewGraph &graph = node.graph();
        const bool ownActive = (m_mask == GestureMask::all || m_mask == GestureMask::gesture) && node.environment().get(env::isEnabled);
        const std::size_t index = graph.input().tapTargetCount();
        if (ownActive) {
            auto attachment =
                std::make_shared<GestureAttachment>(GestureAttachment{m_gesture.description(), m_priority, context.transform().inverted()});
            TapTarget target{QPainterPath(), &node, [] {}, 1, false};
            target.gesture = std::move(attachment);
            graph.input().addTapTarget(std::move(target));
        }
        const bool added = renderChildrenAsTapArea(node, context, index);
        if (m_mask == GestureMask::none || m_mask == GestureMask::gesture)
            graph.input().removeTapTargetsFrom(index + (added ? 1 : 0));
    }

private:
    AnyGesture m_gesture;
    GesturePriority m_priority;
    GestureMask m_mask;
};

// The view takes the pointer inside the shape laid in its bounds, whatever its content draws.
class ContentShapeModifier final : public PassThrough<ContentShapeModifier> {
public:
    ContentShapeModifier(const View &content, Shape shape) : PassThrough(content), m_shape(std::move(shape)) {}
    const char *name() const override { return "contentShape"; }
    bool sameParameters(const ModifierImpl &) const override { return false; }
    void render(Node &node, RenderContext &context) const override
    {
        const std::size_t start = context.itemCount();
        context.renderChildren(node);
        const QPainterPath shape = m_shape.path(Rect(Point(0, 0), node.presentedFrame().size())).qpath();
        context.setHitArea(start, context.transform().map(shape));
    }

private:
    Shape m_shape;
};

// allowsHitTesting(false): the view and its subviews take no pointer events; those around it see
// through it.
class HitTestingModifier final : public PassThrough<HitTestingModifier> {
public:
    HitTestingModifier(const View &content, bool enabled) : PassThrough(content), m_enabled(enabled) {}
    const char *name() const override { return "allowsHitTesting"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        return static_cast<const HitTestingModifier &>(other).m_enabled == m_enabled;
    }
    void render(Node &node, RenderContext &context) const override
    {
        const std::size_t targets = node.graph().input().tapTargetCount();
        const std::size_t start = context.itemCount();
        context.renderChildren(node);
        if (m_enabled)
            return;
        node.graph().input().removeTapTargetsFrom(targets);
        context.setHitArea(start, QPainterPath());
    }

private:
    bool m_enabled;
};

// onLongPressGesture: pressing true from the press on and false when it ends either way; the action when
// the press has lasted long enough.
class PressingRecognizer final : public WrappingRecognizer {
public:
    PressingRecognizer(std::unique_ptr<Recognizer> inner, std::function<void()> action, std::function<void(bool)> pressing)
        : WrappingRecognizer(std::move(inner)), m_action(std::move(action)), m_pressing(std::move(pressing))
    {
    }
    void deliver() override
    {
        m_inner->deliver();
        if (!m_pressed && m_inner->recognised()) {
            m_pressed = true;
            if (m_pressing)
                m_pressing(true);
        }
        if (m_pressed && !m_done && m_inner->finished()) {
            m_done = true;
            if (m_inner->phase() == Phase::ended && m_action)
                m_action();
            if (m_pressing)
                m_pressing(false);
        }
    }

private:
    std::function<void()> m_action;
    std::function<void(bool)> m_pressing;
    bool m_pressed = false, m_done = false;
};

} // namespace

View GestureModifiers::gesture(const AnyGesture &gesture) const { return self().gesture(gesture, GestureMask::all); }

View GestureModifiers::gesture(const AnyGesture &gesture, GestureMask mask) const
{
    return View(std::make_shared<GestureModifier>(self(), gesture, GesturePriority::normal, mask));
}

View GestureModifiers::simultaneousGesture(const AnyGesture &gesture, GestureMask mask) const
{
    return View(std::make_shared<GestureModifier>(self(), gesture, GesturePriority::simultaneous, mask));
}

View GestureModifiers::highPriorityGesture(const AnyGesture &gesture, GestureMask mask) const
{
    return View(std::make_shared<GestureModifier>(self(), gesture, GesturePriority::high, mask));
}

View GestureModifiers::onLongPressGesture(const LongPressGestureOptions &options, std::function<void()> action,
                                          std::function<void(bool)> onPressingChanged) const
{
    const GestureDescriptionPtr press = LongPressGesture(options).description();
    return self().gesture(AnyGesture(makeGesture([=](const GestureContext &c) -> std::unique_ptr<Recognizer> {
        return std::make_unique<PressingRecognizer>(press->make(c), action, onPressingChanged);
    })));
}

View GestureModifiers::contentShape(const Shape &shape) const { return View(std::make_shared<ContentShapeModifier>(self(), shape)); }

View GestureModifiers::allowsHitTesting(bool enabled) const { return View(std::make_shared<HitTestingModifier>(self(), enabled)); }

} // namespace sui
