#include "Sui/controls/PushButtonBezel.h"

#include "Sui/views/colors/Color.h"
#include "Sui/controls/ControlDrawing.h"
#include "Sui/controls/ControlMetrics.h"
#include "Sui/controls/ControlParts.h"
#include "Sui/graph/Node.h"
#include "Sui/text/TextEnvironment.h"

#include <algorithm>

namespace sui {

namespace {

ControlMetrics metricsOf(const Node &node) { return ControlMetrics::of(node.environment().get(env::controlSize)); }

// The label is offered the width inside the insets and its ideal height.
ProposedSize labelProposal(const ProposedSize &proposal, double inset)
{
    ProposedSize p;
    if (proposal.width)
        p.width = std::max(0.0, *proposal.width - 2 * inset);
    return p;
}

} // namespace

EnvironmentValues PushButtonBezel::labelEnvironment(const EnvironmentValues &environment, bool prominent)
{
    EnvironmentValues values = environment;
    const Font font = ControlMetrics::labelFont(environment);
    if (!(font == environment.get(env::font)))
        values.set(env::font, font);
    // A push button's title stays on one line, cut short where the button is too narrow, as AppKit's is.
    if (environment.get(env::lineLimit) == LineLimit{})
        values.set(env::lineLimit, LineLimit{.max = 1});
    if (prominent && environment.get(env::isEnabled))
        values.set(env::foregroundStyle, std::optional<ShapeStyle>(ShapeStyle(Color::white)));
    return values;
}

Size PushButtonBezel::sizeThatFits(Node &node, const ProposedSize &proposal)
{
    const ControlMetrics m = metricsOf(node);
    const Size label = node.child(0)->sizeThatFits(labelProposal(proposal, m.buttonInset));
    return Size(label.width() + 2 * m.buttonInset, std::max(m.pushButtonHeight, label.height() + 2));
}

void PushButtonBezel::placeLabel(Node &node, const Size &size, const ProposedSize &proposal)
{
    const ProposedSize p = labelProposal(proposal, metricsOf(node).buttonInset);
    Node &label = *node.child(0);
    const Size s = label.sizeThatFits(p);
    label.place(Point((size.width() - s.width()) / 2, (size.height() - s.height()) / 2), p);
}

void PushButtonBezel::draw(const Node &node, RenderContext &context, const Rect &rect, bool pressed, bool prominent, bool on)
{
    const EnvironmentValues &environment = node.environment();
    ControlDrawing bezel;
    bezel.part = ControlDrawing::Part::pushButton;
    bezel.rect = rect;
    bezel.radius = metricsOf(node).bezelRadius;
    bezel.pressed = pressed;
    bezel.on = on;
    bezel.enabled = environment.get(env::isEnabled);
    bezel.isDefault = prominent;
    bezel.scheme = environment.get(env::colorScheme);
    if (prominent)
        bezel.tint = controlparts::tint(environment, rect);
    ControlDrawing::draw(context, bezel);
}

} // namespace sui
