#include "Sui/controls/ButtonStyle.h"

#include "Sui/views/colors/Color.h"
#include "Sui/colors/ShapeStyles.h"
#include "Sui/controls/ControlParts.h"
#include "Sui/controls/PushButtonBezel.h"
#include "Sui/graph/Node.h"
#include "Sui/render/RenderContext.h"
#include "Sui/graph/ViewImpl.h"

namespace sui {

namespace {

// A push button's bezel around a style's label, for a style that wraps one of the bordered styles.
class PushButtonBodyImpl final : public ViewImpl {
public:
    PushButtonBodyImpl(View label, bool pressed, bool prominent) : m_label(std::move(label)), m_pressed(pressed), m_prominent(prominent) {}
    const char *name() const override { return "PushButton"; }
    bool equals(const ViewImpl &other) const override
    {
        auto o = dynamic_cast<const PushButtonBodyImpl *>(&other);
        return o && sameView(o->m_label, m_label) && o->m_pressed == m_pressed && o->m_prominent == m_prominent;
    }
    void updateChildren(Node &node) const override
    {
        node.updateChild(0, m_label, PushButtonBezel::labelEnvironment(node.environment(), m_prominent));
    }
    Size sizeThatFits(Node &node, const ProposedSize &proposal) const override { return PushButtonBezel::sizeThatFits(node, proposal); }
    void placeChildren(Node &node, const Size &size, const ProposedSize &proposal) const override
    {
        PushButtonBezel::placeLabel(node, size, proposal);
    }
    void render(Node &node, RenderContext &context) const override
    {
        PushButtonBezel::draw(node, context, Rect(Point(0, 0), node.presentedFrame().size()), m_pressed, m_prominent);
        controlparts::renderLabels(node, context);
    }

private:
    View m_label;
    bool m_pressed;
    bool m_prominent;
};

// Borderless, plain and link buttons: the label alone, dimmed while pressed.
View pressedLabel(const ButtonStyleConfiguration &configuration) { return configuration.label.opacity(configuration.isPressed ? 0.5 : 1); }

} // namespace

const DefaultButtonStyle ButtonStyle::automatic{};
const BorderedButtonStyle ButtonStyle::bordered{};
const BorderedProminentButtonStyle ButtonStyle::borderedProminent{};
const BorderlessButtonStyle ButtonStyle::borderless{};
const PlainButtonStyle ButtonStyle::plain{};
const LinkButtonStyle ButtonStyle::link{};

View DefaultButtonStyle::makeBody(const ButtonStyleConfiguration &configuration) const
{
    return View(std::make_shared<PushButtonBodyImpl>(configuration.label, configuration.isPressed, false));
}

View BorderedButtonStyle::makeBody(const ButtonStyleConfiguration &configuration) const
{
    return View(std::make_shared<PushButtonBodyImpl>(configuration.label, configuration.isPressed, false));
}

View BorderedProminentButtonStyle::makeBody(const ButtonStyleConfiguration &configuration) const
{
    return View(std::make_shared<PushButtonBodyImpl>(configuration.label, configuration.isPressed, true));
}

// The label in the tint in force (the accent colour without one).
View BorderlessButtonStyle::makeBody(const ButtonStyleConfiguration &configuration) const
{
    return pressedLabel(configuration).foregroundStyle(ShapeStyle::tint());
}

View PlainButtonStyle::makeBody(const ButtonStyleConfiguration &configuration) const { return pressedLabel(configuration); }

View LinkButtonStyle::makeBody(const ButtonStyleConfiguration &configuration) const
{
    return pressedLabel(configuration).foregroundColor(Color::accentColor);
}

} // namespace sui
