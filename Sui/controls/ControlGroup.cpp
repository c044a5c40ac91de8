#include "Sui/controls/ControlGroup.h"

#include "Sui/views/colors/Color.h"
#include "Sui/views/layout/Containers.h"
#include "Sui/controls/Controls.h"
#include "Sui/controls/ControlParts.h"
#include "Sui/controls/StyledBody.h"
#include "Sui/graph/Modifiers.h"
#include "Sui/graph/Node.h"
#include "Sui/render/RenderContext.h"
#include "Sui/graph/ViewImpl.h"

#include <algorithm>

namespace sui {

namespace {

// The joined bezel (Sui/controls/README.md): 20 points high as a regular push button, each segment as wide as the
// widest label and 10 points either side of it, as the picker's segments.
constexpr double groupSegmentHeight = 20;
constexpr double groupSegmentPadding = 10;
constexpr double cornerRadius = 5;

// A button inside the joined bezel: its label on no bezel of its own, shaded while pressed.
struct SegmentButtonStyle {
    View makeBody(const ButtonStyleConfiguration &configuration) const
    {
        return configuration.label.padding(EdgeSet::horizontal(), groupSegmentPadding)
            .frame({.maxWidth = infinity, .maxHeight = infinity})
            .background(configuration.isPressed ? Color(QColor(0, 0, 0, 40), QColor(255, 255, 255, 40)) : Color::clear);
    }
    bool operator==(const SegmentButtonStyle &) const = default;
};

// The controls side by side in equal segments of one bezel, separators between them.
class JoinedControlsImpl final : public ViewImpl {
public:
    explicit JoinedControlsImpl(View content) : m_content(std::move(content)) {}
    const char *name() const override { return "JoinedControls"; }
    bool equals(const ViewImpl &other) const override
    {
        auto o = dynamic_cast<const JoinedControlsImpl *>(&other);
        return o && sameView(o->m_content, m_content);
    }
    void updateChildren(Node &node) const override
    {
        std::vector<FlatChild> list;
        flattenInto(ViewBaseList{m_content}, list, ViewID{0});
        EnvironmentValues environment = node.environment();
        environment.set(env::buttonStyle, AnyStyle<ButtonStyleConfiguration>(SegmentButtonStyle()));
        node.updateChildList(list, environment);
    }
    Size sizeThatFits(Node &node, const ProposedSize &proposal) const override
    {
        const double n = double(node.children().size());
        double width = n * segmentWidth(node);
        if (proposal.width && std::isfinite(*proposal.width))
            width = std::max(0.0, std::min(width, *proposal.width));
        return Size(width, groupSegmentHeight);
    }
    void placeChildren(Node &node, const Size &size, const ProposedSize &) const override
    {
        const std::size_t n = node.children().size();
        const double w = n ? size.width() / double(n) : 0;
        for (std::size_t i = 0; i < n; ++i)
            node.child(i)->place(Point(w * double(i), 0), ProposedSize{w, size.height()});
    }
    void render(Node &node, RenderContext &context) const override
    {
        const Size size = node.presentedFrame().size();
        const ColorScheme scheme = node.environment().get(env::colorScheme);
        const QRectF bezel(0, 0, size.width(), size.height());
        controlparts::drawBezel(context, bezel, cornerRadius, scheme, false);
        QPainterPath body;
        body.addRoundedRect(bezel, cornerRadius, cornerRadius);
        context.save();
        context.clip(body);
        context.renderChildren(node);
        context.restore();
        const std::size_t n = node.children().size();
        const QColor line = scheme == ColorScheme::dark ? QColor(255, 255, 255, 40) : QColor(0, 0, 0, 40);
        for (std::size_t i = 1; i < n; ++i) {
            const double x = size.width() * double(i) / double(n);
            QPainterPath separator;
            separator.moveTo(x, 4);
            separator.lineTo(x, size.height() - 4);
            context.strokePath(separator, QPen(line, 1));
        }
    }

private:
    static double segmentWidth(Node &node)
    {
        double widest = 0;
        for (const auto &child : node.children())
            widest = std::max(widest, child->sizeThatFits(ProposedSize::unspecified()).width());
        return widest;
    }
    View m_content;
};

struct SameControlGroupParts {
    bool operator()(const ControlGroupStyleConfiguration &a, const ControlGroupStyleConfiguration &b) const
    {
        return sameView(a.content, b.content);
    }
};

View automaticControlGroupBody(const ControlGroupStyleConfiguration &configuration)
{
    return AutomaticControlGroupStyle().makeBody(configuration);
}

} // namespace

const AutomaticControlGroupStyle ControlGroupStyle::automatic{};
const NavigationControlGroupStyle ControlGroupStyle::navigation{};

View AutomaticControlGroupStyle::makeBody(const ControlGroupStyleConfiguration &configuration) const
{
    return View(std::make_shared<JoinedControlsImpl>(configuration.content));
}

View NavigationControlGroupStyle::makeBody(const ControlGroupStyleConfiguration &configuration) const
{
    return View(std::make_shared<JoinedControlsImpl>(configuration.content));
}

View ControlGroup(const ViewList &content)
{
    return View(std::make_shared<StyledViewImpl<ControlGroupStyleConfiguration, SameControlGroupParts>>(
        "ControlGroup", env::controlGroupStyle, ControlGroupStyleConfiguration{Group(content)}, &automaticControlGroupBody));
}

View ControlModifiers::controlGroupStyle(const AnyStyle<ControlGroupStyleConfiguration> &style) const
{
    return self().environment(env::controlGroupStyle, style, "controlGroupStyle");
}

} // namespace sui
