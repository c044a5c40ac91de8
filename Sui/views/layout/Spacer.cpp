#include "Sui/views/colors/Color.h"
#include "Sui/views/layout/Containers.h"
#include "Sui/graph/Modifiers.h"
#include "Sui/graph/Node.h"
#include "Sui/render/RenderContext.h"

#include <algorithm>

namespace sui {

namespace {

// The smallest length of a Spacer without a minimum of its own.
constexpr double defaultSpacerLength = 8;

// A Spacer extends along the axis of its stack, from its minimum length to everything offered; across
// the stack it takes no room. Outside a stack it extends both ways.
class SpacerImpl final : public ViewImpl {
public:
    explicit SpacerImpl(std::optional<double> minLength) : m_minLength(minLength) {}
    const char *name() const override { return "Spacer"; }
    bool equals(const ViewImpl &other) const override
    {
        auto o = dynamic_cast<const SpacerImpl *>(&other);
        return o && o->m_minLength == m_minLength;
    }
    bool isSpacer() const override { return true; }
    Size sizeThatFits(Node &node, const ProposedSize &proposal) const override
    {
        const double minimum = m_minLength.value_or(defaultSpacerLength);
        const auto axis = node.environment().get(stackAxisKey);
        auto along = [&](std::optional<double> p) { return std::max(minimum, p.value_or(minimum)); };
        if (!axis)
            return Size(along(proposal.width), along(proposal.height));
        if (*axis == Axis::horizontal)
            return Size(along(proposal.width), 0);
        return Size(0, along(proposal.height));
    }
    void render(Node &, RenderContext &) const override {}

private:
    std::optional<double> m_minLength;
};

// A one-point separator line across its stack (horizontal outside stacks and in vertical ones).
class DividerImpl final : public ViewImpl {
public:
    const char *name() const override { return "Divider"; }
    bool equals(const ViewImpl &other) const override { return dynamic_cast<const DividerImpl *>(&other); }
    Size sizeThatFits(Node &node, const ProposedSize &proposal) const override
    {
        const auto axis = node.environment().get(stackAxisKey);
        if (axis && *axis == Axis::horizontal)
            return Size(1, proposal.height.value_or(0));
        return Size(proposal.width.value_or(0), 1);
    }
    void render(Node &node, RenderContext &context) const override
    {
        const Rect frame = node.presentedFrame();
        QPainterPath path;
        path.addRect(Rect(Point(0, 0), frame.size()));
        const bool dark = node.environment().get(env::colorScheme) == ColorScheme::dark;
        context.fillPath(path, QBrush(dark ? QColor(255, 255, 255, 26) : QColor(0, 0, 0, 26)), false);
    }
};

} // namespace

View Spacer(const SpacerOptions &options) { return View(std::make_shared<SpacerImpl>(options.minLength)); }
View Divider() { return View(std::make_shared<DividerImpl>()); }

} // namespace sui
