// Following the pointer while no button is held (onHover, onContinuousHover) and naming a view's
// coordinates for the views inside it (coordinateSpace).
#include "Sui/gestures/Gesture.h"

#include "Sui/views/View.h"
#include "Sui/gestures/Recognizer.h"
#include "Sui/graph/Node.h"
#include "Sui/render/RenderContext.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/gestures/InputTargets.h"
#include "Sui/layout/LayoutSupport.h"

namespace sui {

namespace {

// The hover area is what the content draws, as for taps.
class HoverModifier final : public PassThrough<HoverModifier> {
public:
    HoverModifier(const View &content, std::function<void(bool)> inside, std::optional<CoordinateSpace> space,
                  std::function<void(std::optional<Point>)> moved)
        : PassThrough(content), m_inside(std::move(inside)), m_space(std::move(space)), m_moved(std::move(moved))
    {
    }
    const char *name() const override { return m_moved ? "onContinuousHover" : "onHover"; }
    bool sameParameters(const ModifierImpl &) const override { return false; }
    void render(Node &node, RenderContext &context) const override
    {
        const std::size_t start = context.itemCount();
        context.renderChildren(node);
        if (!node.graph().recordsInput())
            return;
        HoverTarget target{context.hitAreaSince(start), &node, {}};
        Node *n = &node;
        if (m_inside) {
            target.moved = [n, inside = m_inside](std::optional<Point> point) {
                bool &was = n->storage<bool>();
                if (was == point.has_value())
                    return;
                was = point.has_value();
                inside(was);
            };
        } else {
            const GestureContext gestureContext{context.transform().inverted(), &node.graph()};
            const QTransform toSpace = gestureContext.rootToSpace(*m_space);
            target.moved = [toSpace, moved = m_moved](std::optional<Point> point) {
                moved(point ? std::optional<Point>(toSpace.map(*point)) : std::nullopt);
            };
        }
        node.graph().input().addHoverTarget(std::move(target));
    }

private:
    std::function<void(bool)> m_inside;
    std::optional<CoordinateSpace> m_space;
    std::function<void(std::optional<Point>)> m_moved;
};

class CoordinateSpaceModifier final : public PassThrough<CoordinateSpaceModifier> {
public:
    CoordinateSpaceModifier(const View &content, QString name) : PassThrough(content), m_name(std::move(name)) {}
    const char *name() const override { return "coordinateSpace"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        return static_cast<const CoordinateSpaceModifier &>(other).m_name == m_name;
    }
    void render(Node &node, RenderContext &context) const override
    {
        node.graph().nameCoordinateSpace(m_name, context.transform());
        context.renderChildren(node);
    }

private:
    QString m_name;
};

} // namespace

View GestureModifiers::onHover(std::function<void(bool)> action) const
{
    return View(std::make_shared<HoverModifier>(self(), std::move(action), std::nullopt, nullptr));
}

View GestureModifiers::onContinuousHover(const CoordinateSpace &space, std::function<void(std::optional<Point>)> action) const
{
    return View(std::make_shared<HoverModifier>(self(), nullptr, space, std::move(action)));
}

View GestureModifiers::coordinateSpace(const QString &name) const { return View(std::make_shared<CoordinateSpaceModifier>(self(), name)); }

} // namespace sui
