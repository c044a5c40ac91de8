#include "Sui/views/colors/Color.h"
#include "Sui/controls/Controls.h"
#include "Sui/text/Text.h"
#include "Sui/controls/ControlDrawing.h"
#include "Sui/controls/ControlMetrics.h"
#include "Sui/controls/ControlParts.h"
#include "Sui/controls/PushButtonBezel.h"
#include "Sui/controls/StyledBody.h"
#include "Sui/focus/KeyboardFocus.h"
#include "Sui/graph/Modifiers.h"
#include "Sui/graph/Node.h"
#include "Sui/render/RenderContext.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/gestures/InputTargets.h"
#include "Sui/controls/ButtonParts.h"

#include <algorithm>

namespace sui {

namespace {

// The push button's styles are drawn by the button itself; any other style, and any primitive style,
// builds the button's body.
bool drawsBezel(const AnyStyle<ButtonStyleConfiguration> &style)
{
    return style.isAutomatic() || style.as<DefaultButtonStyle>() || style.as<BorderedButtonStyle>() ||
           style.as<BorderedProminentButtonStyle>();
}

bool drawsBezel(const Node &node)
{
    const EnvironmentValues &environment = node.environment();
    return environment.get(env::primitiveButtonStyle).isAutomatic() && drawsBezel(environment.get(env::buttonStyle));
}

bool isBuiltIn(const Node &node)
{
    const EnvironmentValues &environment = node.environment();
    const auto &style = environment.get(env::buttonStyle);
    return environment.get(env::primitiveButtonStyle).isAutomatic() &&
           (drawsBezel(style) || style.as<BorderlessButtonStyle>() || style.as<PlainButtonStyle>() || style.as<LinkButtonStyle>());
}

class ButtonImpl final : public ViewImpl {
public:
    ButtonImpl(View label, std::function<void()> action, std::optional<ButtonRole> role)
        : m_label(std::move(label)), m_action(std::move(action)), m_role(role)
    {
    }
    const char *name() const override { return "Button"; }
    // The action is a closure; a rebuilt button always counts as changed.
    bool equals(const ViewImpl &) const override { return false; }
    void updateChildren(Node &node) const override
    {
        const EnvironmentValues &environment = node.environment();
        if (const auto &primitive = environment.get(env::primitiveButtonStyle); !primitive.isAutomatic()) {
            const PrimitiveButtonStyleConfiguration configuration{m_label, m_action};
            node.updateChild(0, makeStyledBody(node, [&] { return primitive.makeBody(configuration); }), environment);
            return;
        }
        const auto &style = environment.get(env::buttonStyle);
        if (drawsBezel(style)) {
            node.updateChild(0, m_label, PushButtonBezel::labelEnvironment(environment, prominent(node)));
            return;
        }
        const bool pressed = node.graph().input().showsPressed(node);
        // A style reads the environment where the button is (its keyboard shortcut among others).
        node.updateChild(0, makeStyledBody(node, [&] { return style.makeBody({m_label, pressed, m_role}); }), environment);
    }
    Size sizeThatFits(Node &node, const ProposedSize &proposal) const override
    {
        if (drawsBezel(node))
            return PushButtonBezel::sizeThatFits(node, proposal);
        return node.child(0)->sizeThatFits(proposal);
    }
    void placeChildren(Node &node, const Size &size, const ProposedSize &proposal) const override
    {
        if (drawsBezel(node))
            PushButtonBezel::placeLabel(node, size, proposal);
        else
            node.child(0)->place(Point(0, 0), proposal);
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
        const EnvironmentValues &environment = node.environment();
        const bool enabled = environment.get(env::isEnabled);
        if (drawsBezel(node))
            PushButtonBezel::draw(node, context, rect, node.graph().input().showsPressed(node), prominent(node));
        // A built-in style's label fades while disabled; a style of one's own reads isEnabled itself.
        if (isBuiltIn(node))
            controlparts::renderLabels(node, context);
        else
            context.renderChildren(node);
        if (!enabled || !environment.get(env::primitiveButtonStyle).isAutomatic())
            return;
        ControlDrawing::drawFocusRing(context, node, rect);
        QPainterPath area;
        area.addRect(rect);
        TapTarget target{context.transform().map(area), &node, m_action, 1, true};
        target.focusable = true;
        node.graph().input().addTapTarget(std::move(target));
        if (const auto &shortcut = environment.get(env::keyboardShortcut))
            node.graph().keyboard().addShortcut({shortcut->combination(), &node, m_action});
    }

    ButtonParts parts() const { return {m_label, m_action, m_role}; }

private:
    // The default action's button and the prominent style fill the bezel with the accent colour.
    static bool prominent(const Node &node)
    {
        const EnvironmentValues &environment = node.environment();
        return environment.get(env::buttonStyle).as<BorderedProminentButtonStyle>() ||
               environment.get(env::keyboardShortcut) == KeyboardShortcut::defaultAction;
    }
    View m_label;
    std::function<void()> m_action;
    std::optional<ButtonRole> m_role;
};

} // namespace

std::optional<ButtonParts> buttonParts(const ViewImpl &view)
{
    if (auto button = dynamic_cast<const ButtonImpl *>(&view))
        return button->parts();
    return std::nullopt;
}

View Button(const QString &title, std::function<void()> action) { return Button(std::move(action), Text(title)); }

View Button(const QString &title, ButtonRole role, std::function<void()> action) { return Button(role, std::move(action), Text(title)); }

View Button(std::function<void()> action, const View &label)
{
    return View(std::make_shared<ButtonImpl>(label, std::move(action), std::nullopt));
}

View Button(ButtonRole role, std::function<void()> action, const View &label)
{
    return View(std::make_shared<ButtonImpl>(label, std::move(action), role));
}

// The innermost style wins, whichever its kind: each kind clears the other.
View ControlModifiers::buttonStyle(const AnyStyle<ButtonStyleConfiguration> &style) const
{
    return self()
        .environment(env::buttonStyle, style, "buttonStyle")
        .environment(env::primitiveButtonStyle, AnyStyle<PrimitiveButtonStyleConfiguration>(), "buttonStyle");
}

View ControlModifiers::buttonStyle(const AnyStyle<PrimitiveButtonStyleConfiguration> &style) const
{
    return self()
        .environment(env::primitiveButtonStyle, style, "buttonStyle")
        .environment(env::buttonStyle, AnyStyle<ButtonStyleConfiguration>(), "buttonStyle");
}

View ControlModifiers::keyboardShortcut(const KeyboardShortcut &shortcut) const
{
    return self().environment(env::keyboardShortcut, std::optional<KeyboardShortcut>(shortcut), "keyboardShortcut");
}

} // namespace sui
