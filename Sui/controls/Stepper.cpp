#include "Sui/controls/Stepper.h"

#include "Sui/text/Text.h"
#include "Sui/controls/ControlColors.h"
#include "Sui/controls/ControlMetrics.h"
#include "Sui/controls/ControlParts.h"
#include "Sui/controls/Form.h"
#include "Sui/controls/RepeatingPress.h"
#include "Sui/graph/Node.h"
#include "Sui/render/RenderContext.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/gestures/InputTargets.h"
#include "Sui/layout/LayoutDirection.h"

#include <algorithm>
#include <cmath>

namespace sui {

namespace {

// The macOS stepper (Sui/controls/README.md): arrows 13 points wide and 23 high at the regular size
// (ControlMetrics has every size), 8 points after the label.
constexpr double stepperPartSpacing = 8;

Size stepperArrowsSize(const Node &node)
{
    const ControlMetrics m = ControlMetrics::of(node.environment());
    return Size(m.stepperWidth, m.stepperHeight);
}

enum class Arrow { none, up, down };

struct PressState {
    Arrow arrow = Arrow::none;
    bool onArrow = false; // the pointer is over the arrow it pressed
    double pressedAt = 0;
    int repeats = 0; // the steps taken since the press, after its own
};

Arrow arrowAt(const QRectF &arrows, const QPointF &p)
{
    if (!arrows.contains(p))
        return Arrow::none;
    return p.y() < arrows.center().y() ? Arrow::up : Arrow::down;
}

// The value one step up or down, held inside the bounds; a step that is not a finite number moves nothing.
double stepped(double value, double step, int direction, std::optional<ClosedRange> bounds)
{
    if (!std::isfinite(step))
        return value;
    const double next = value + direction * step;
    return bounds ? bounds->clamped(next) : next;
}

class StepperImpl final : public ViewImpl {
public:
    StepperImpl(View label, StepperOptions options) : m_label(std::move(label)), m_options(std::move(options)) {}
    const char *name() const override { return "Stepper"; }
    bool equals(const ViewImpl &) const override { return false; }

    void updateChildren(Node &node) const override
    {
        std::vector<View> parts = controlparts::givenViews({m_label});
        if (m_options.format && m_options.value)
            parts.push_back(Text(m_options.format(m_options.value->get())));
        for (std::size_t i = 0; i < parts.size(); ++i)
            node.updateChild(i, parts[i], node.environment());
        node.removeChildrenFrom(parts.size());
    }

    Size sizeThatFits(Node &node, const ProposedSize &proposal) const override
    {
        std::vector<Size> sizes;
        for (const auto &c : node.children())
            sizes.push_back(c->sizeThatFits(ProposedSize::unspecified()));
        const Size arrows = stepperArrowsSize(node);
        double height = arrows.height();
        for (const Size &s : sizes)
            height = std::max(height, s.height());
        const double parts = controlparts::rowWidth(sizes, stepperPartSpacing);
        const double width = parts + (sizes.empty() ? 0 : stepperPartSpacing) + arrows.width();
        if (spreadsApart(node, proposal))
            return Size(std::max(width, *proposal.width), height);
        return Size(width, height);
    }

    // The parts after the label end at the arrows; in a grouped form's row the label alone stays leading.
    void placeChildren(Node &node, const Size &size, const ProposedSize &) const override
    {
        const std::size_t first = controlparts::isEmptyView(m_label) ? 0 : 1;
        double x = size.width() - stepperArrowsSize(node).width();
        for (std::size_t i = node.children().size(); i-- > first;) {
            const Size s = node.child(i)->sizeThatFits(ProposedSize::unspecified());
            x -= stepperPartSpacing + s.width();
            node.child(i)->place(Point(x, (size.height() - s.height()) / 2), ProposedSize::unspecified());
        }
        if (first == 1) {
            const Size s = node.child(0)->sizeThatFits(ProposedSize::unspecified());
            node.child(0)->place(Point(0, (size.height() - s.height()) / 2), ProposedSize::unspecified());
        }
    }

    bool spreadsApart(const Node &node, const ProposedSize &proposal) const
    {
        return !controlparts::isEmptyView(m_label) && node.environment().get(env::isInGroupedForm) && proposal.width &&
               std::isfinite(*proposal.width);
    }

    // A form puts the label in its label column: the value and the arrows start after the label.
    std::optional<double> explicitAlignment(Node &node, const AlignmentKey *key, const Size &) const override
    {
        if (key != &formControlColumnKey || controlparts::isEmptyView(m_label))
            return std::nullopt;
        return controlparts::controlColumn(node.child(0)->sizeThatFits(ProposedSize::unspecified()).width(), stepperPartSpacing);
    }

    void render(Node &node, RenderContext &context) const override
    {
        const Size size = node.presentedFrame().size();
        // Right to left the arrows stand before the label.
        const Size arrowsSize = stepperArrowsSize(node);
        const QRectF arrows = leadingTransform(node.environment(), size.width())
                                  .mapRect(QRectF(size.width() - arrowsSize.width(), (size.height() - arrowsSize.height()) / 2,
                                                  arrowsSize.width(), arrowsSize.height()));
        const double radius = ControlMetrics::of(node.environment()).bezelRadius;
        const ColorScheme scheme = node.environment().get(env::colorScheme);
        const bool enabled = node.environment().get(env::isEnabled);
        const PressState &press = node.storage<PressState>();
        const Arrow pressed = node.graph().input().pressedNode() == &node && press.onArrow ? press.arrow : Arrow::none;

        controlparts::renderLabels(node, context);
        context.save();
        if (!enabled)
            context.multiplyOpacity(disabledPartOpacity);
        controlparts::drawBezel(context, arrows, radius, scheme, false);
        const double half = arrows.height() / 2;
        if (pressed != Arrow::none) {
            QPainterPath shade;
            shade.addRect(QRectF(arrows.left(), pressed == Arrow::up ? arrows.top() : arrows.top() + half, arrows.width(), half));
            QPainterPath body;
            body.addRoundedRect(arrows, radius, radius);
            context.fillPath(shade.intersected(body), ControlColors::of(scheme).bezelShadow);
        }
        // The chevrons scale with the arrows (5 points wide on the regular 13-point bezel).
        const double chevronWidth = arrows.width() * 5 / 13;
        QPen line(controlparts::glyph(scheme), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        context.strokePath(controlparts::chevron(QPointF(arrows.center().x(), arrows.top() + half / 2 + 1), chevronWidth, true), line);
        context.strokePath(controlparts::chevron(QPointF(arrows.center().x(), arrows.bottom() - half / 2 - 1), chevronWidth, false), line);
        context.restore();

        Node *n = &node;
        controlparts::addTracker(
            node, context, arrows,
            [n, options = m_options, arrows](PointerPhase phase, const QPointF &p) {
                PressState &press = n->storage<PressState>();
                if (phase == PointerPhase::began) {
                    press.arrow = p.y() < arrows.center().y() ? Arrow::up : Arrow::down;
                    press.onArrow = true;
                    press.pressedAt = n->graph().clock().now();
                    press.repeats = 0;
                    if (options.onEditingChanged)
                        options.onEditingChanged(true);
                    step(options, press.arrow == Arrow::up ? 1 : -1);
                    scheduleRepeat(*n);
                } else if (phase == PointerPhase::moved) {
                    const bool onArrow = arrowAt(arrows, p) == press.arrow;
                    if (onArrow != press.onArrow)
                        n->graph().needsDisplay();
                    press.onArrow = onArrow;
                } else {
                    press.arrow = Arrow::none;
                    press.onArrow = false;
                    n->graph().removeAlarms(n);
                    if (options.onEditingChanged)
                        options.onEditingChanged(false);
                }
            },
            [options = m_options](int key, Qt::KeyboardModifiers) {
                if (key != Qt::Key_Up && key != Qt::Key_Down)
                    return false;
                step(options, key == Qt::Key_Up ? 1 : -1);
                return true;
            });
    }

    // The next repeat of the held arrow, counted from the press so that the steps keep their times however
    // the clock advances. A pointer moved off the arrow holds the repeats until it comes back.
    static void scheduleRepeat(Node &node)
    {
        const PressState &press = node.storage<PressState>();
        node.graph().addAlarm(&node, repeatTime(press.pressedAt, press.repeats), [n = &node] {
            PressState &held = n->storage<PressState>();
            const auto *stepper = dynamic_cast<const StepperImpl *>(&n->view());
            if (held.arrow == Arrow::none || !stepper || n->graph().input().pressedNode() != n)
                return;
            ++held.repeats;
            if (held.onArrow)
                step(stepper->m_options, held.arrow == Arrow::up ? 1 : -1);
            scheduleRepeat(*n);
        });
    }

    static void step(const StepperOptions &options, int direction)
    {
        if (options.value) {
            const double current = options.value->get();
            const double next = stepped(current, options.step, direction, options.in);
            if (next != current)
                options.value->set(next);
        } else if (direction > 0 && options.onIncrement) {
            options.onIncrement();
        } else if (direction < 0 && options.onDecrement) {
            options.onDecrement();
        }
    }

private:
    View m_label;
    StepperOptions m_options;
};

} // namespace

View Stepper(const View &label, const StepperOptions &options) { return View(std::make_shared<StepperImpl>(label, options)); }

View Stepper(const QString &title, const StepperOptions &options) { return Stepper(Text(title), options); }

} // namespace sui
