#include "Sui/render/StyledFill.h"
#include "Sui/render/DrawingGroupEffect.h"

#include "Sui/colors/ShapeStyles.h"
#include "Sui/graph/Modifiers.h"
#include "Sui/graph/Node.h"
#include "Sui/render/RenderContext.h"
#include "Sui/layout/LayoutSupport.h"

#include <cmath>

namespace sui {

namespace {

void fillContent(RenderContext &context, const QPainterPath &path, const ShapeStyle &resolved, const QBrush &brush, ColorScheme scheme,
                 bool antialias)
{
    if (resolved.kind() == ShapeStyle::Kind::material) {
        const MaterialAppearance look = materialAppearance(resolved.materialKind(), scheme);
        QColor tint = look.tint;
        tint.setAlphaF(float(tint.alphaF() * resolved.opacityFactor()));
        context.drawBackdrop(path, look.blurRadius, tint);
        return;
    }
    context.fillPath(path, brush, antialias);
}

// The shadows from the last to the first wrap the fill, so each applies to what the earlier ones made.
void fillWithShadows(RenderContext &context, const QPainterPath &path, const ShapeStyle &resolved, const QBrush &brush, ColorScheme scheme,
                     bool antialias, std::size_t count)
{
    if (count == 0) {
        fillContent(context, path, resolved, brush, scheme, antialias);
        return;
    }
    const ShadowStyle &shadow = resolved.shadows()[count - 1];
    const double radius = std::isfinite(shadow.radius) ? std::max(0.0, shadow.radius) : 0.0;
    const QPointF offset(std::isfinite(shadow.x) ? shadow.x : 0.0, std::isfinite(shadow.y) ? shadow.y : 0.0);
    const QColor color = shadow.color.resolve(scheme);
    if (shadow.kind == ShadowStyle::Kind::drop) {
        context.beginShadow(color, radius, offset);
        fillWithShadows(context, path, resolved, brush, scheme, antialias, count - 1);
        context.endShadow();
        return;
    }
    fillWithShadows(context, path, resolved, brush, scheme, antialias, count - 1);
    // An inner shadow is the shadow of everything outside the shape, seen through the shape.
    const double reach = 3 * radius + std::abs(offset.x()) + std::abs(offset.y()) + 1;
    QPainterPath outside;
    outside.addRect(path.boundingRect().adjusted(-reach, -reach, reach, reach));
    outside = outside.subtracted(path);
    context.save();
    context.clip(path);
    context.beginShadow(color, radius, offset);
    context.fillPath(outside, QBrush(Qt::black), antialias);
    context.endShadow();
    context.restore();
}

// drawingGroup: the content is drawn into an offscreen layer of its own, then composited.
class DrawingGroupEffect final : public PassThrough<DrawingGroupEffect> {
public:
    DrawingGroupEffect(const ViewBase &content, bool opaque) : PassThrough(content), m_opaque(opaque) {}
    const char *name() const override { return "drawingGroup"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        return static_cast<const DrawingGroupEffect &>(other).m_opaque == m_opaque;
    }
    void render(Node &node, RenderContext &context) const override
    {
        // A layer with a clear, unblurred shadow is an offscreen group.
        context.beginShadow(Qt::transparent, 0, QPointF());
        context.renderChildren(node);
        context.endShadow();
    }

private:
    bool m_opaque;
};

} // namespace

bool needsStyledFill(const ShapeStyle &resolved)
{
    return resolved.kind() == ShapeStyle::Kind::material || resolved.blend() != BlendMode::normal || !resolved.shadows().empty();
}

void fillStyled(RenderContext &context, const QPainterPath &path, const ShapeStyle &resolved, const QBrush &brush, ColorScheme scheme,
                bool antialias)
{
    context.save();
    if (resolved.blend() != BlendMode::normal)
        context.setBlendMode(resolved.blend());
    fillWithShadows(context, path, resolved, brush, scheme, antialias, resolved.shadows().size());
    context.restore();
}

ViewBase make::drawingGroup(const ViewBase &content, bool opaque)
{
    return ViewBase(std::make_shared<DrawingGroupEffect>(content, opaque));
}

} // namespace sui
