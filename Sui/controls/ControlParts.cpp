#include "Sui/controls/ControlParts.h"

#include "Sui/views/colors/Color.h"
#include "Sui/colors/ShapeStyles.h"
#include "Sui/controls/ControlColors.h"
#include "Sui/controls/ControlDrawing.h"
#include "Sui/graph/Node.h"
#include "Sui/render/RenderContext.h"
#include "Sui/gestures/InputTargets.h"

#include <cstring>

namespace sui::controlparts {

bool isEmptyView(const View &view) { return std::strcmp(view.impl()->name(), "EmptyView") == 0; }

std::vector<View> givenViews(std::initializer_list<View> views)
{
    std::vector<View> given;
    for (const View &v : views)
        if (!isEmptyView(v))
            given.push_back(v);
    return given;
}

QColor accent(ColorScheme scheme) { return ControlColors::of(scheme).accent; }

QColor glyph(ColorScheme scheme) { return ControlColors::of(scheme).text; }

void drawBezel(RenderContext &context, const QRectF &rect, double radius, ColorScheme scheme, bool pressed)
{
    const ControlColors &colors = ControlColors::of(scheme);
    QPainterPath shadow;
    shadow.addRoundedRect(rect.translated(0, 0.5), radius, radius);
    context.fillPath(shadow, colors.bezelShadow);
    QPainterPath body;
    body.addRoundedRect(rect, radius, radius);
    context.fillPath(body, pressed ? colors.bezelPressed : colors.bezel);
    QPainterPath outline;
    outline.addRoundedRect(rect.adjusted(0.25, 0.25, -0.25, -0.25), radius, radius);
    context.strokePath(outline, QPen(colors.bezelOutline, 0.5));
}

std::optional<QColor> tint(const EnvironmentValues &environment, const QRectF &rect)
{
    const std::optional<ShapeStyle> &style = environment.get(env::tint);
    if (!style)
        return std::nullopt;
    const ColorScheme scheme = environment.get(env::colorScheme);
    return style->brush(rect, scheme, ColorValue(ControlColors::of(scheme).accent)).color();
}

void renderLabels(Node &node, RenderContext &context)
{
    if (node.environment().get(env::isEnabled)) {
        context.renderChildren(node);
        return;
    }
    context.save();
    context.multiplyOpacity(disabledLabelOpacity);
    context.renderChildren(node);
    context.restore();
}

QPainterPath chevron(const QPointF &centre, double width, bool up)
{
    const double h = width / 2 * (up ? -1 : 1);
    QPainterPath path;
    path.moveTo(centre.x() - width / 2, centre.y() - h / 2);
    path.lineTo(centre.x(), centre.y() + h / 2);
    path.lineTo(centre.x() + width / 2, centre.y() - h / 2);
    return path;
}

void addTracker(Node &node, RenderContext &context, const QRectF &rect, std::function<void(PointerPhase, const QPointF &)> track,
                std::function<bool(int key, Qt::KeyboardModifiers)> onKey, std::function<void()> action)
{
    if (!node.environment().get(env::isEnabled))
        return;
    QPainterPath area;
    area.addRect(rect);
    const QTransform toLocal = context.transform().inverted();
    TapTarget target{context.transform().map(area), &node, action ? std::move(action) : [] {}, 1, false};
    target.track = [toLocal, track = std::move(track)](PointerPhase phase, const Point &root) { track(phase, toLocal.map(root)); };
    if (onKey) {
        target.focusable = true;
        target.onKey = std::move(onKey);
        ControlDrawing::drawFocusRing(context, node, rect);
    }
    node.graph().input().addTapTarget(std::move(target));
}

std::optional<double> controlColumn(double labelWidth, double spacing) { return labelWidth > 0 ? labelWidth + spacing : 0.0; }

double rowWidth(const std::vector<Size> &sizes, double spacing)
{
    double width = 0;
    for (const Size &s : sizes)
        width += s.width();
    return width + spacing * double(sizes.empty() ? 0 : sizes.size() - 1);
}

} // namespace sui::controlparts
