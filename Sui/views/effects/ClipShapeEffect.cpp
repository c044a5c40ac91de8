#include "Sui/shapes/Path.h"
#include "Sui/views/shapes/Shape.h"
#include "Sui/layout/LayoutSupport.h"
#include "Sui/effects/ImageEffects.h"

namespace sui {

namespace {

// clipShape: the content is drawn only inside the shape laid in the view's bounds, filled by the fill
// style's rule (non-zero winding unless even-odd), antialiased unless the style says not. Taps still reach
// the whole content.
class ClipShapeEffect final : public PassThrough<ClipShapeEffect> {
public:
    ClipShapeEffect(const View &content, Shape shape, const FillStyle &style)
        : PassThrough(content), m_shape(std::move(shape)), m_style(style)
    {
    }
    const char *name() const override { return "clipShape"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        const auto &o = static_cast<const ClipShapeEffect &>(other);
        return o.m_style == m_style &&
               (o.m_shape.shapeImpl() == m_shape.shapeImpl() || o.m_shape.shapeImpl()->equals(*m_shape.shapeImpl()));
    }
    void render(Node &node, RenderContext &context) const override
    {
        QPainterPath path = m_shape.path(Rect(Point(0, 0), node.presentedFrame().size())).qpath();
        path.setFillRule(m_style.eoFill ? Qt::OddEvenFill : Qt::WindingFill);
        if (!m_style.antialiased) {
            context.save();
            context.clip(path, false);
            context.renderChildren(node);
            context.restore();
            return;
        }
        // Qt softens a clip only under what it antialiases itself: a soft edge takes the shape as a mask.
        context.beginLayer(nullptr);
        context.renderChildren(node);
        context.beginLayer(maskEffect());
        context.fillPath(path, QBrush(Qt::black), true);
        context.endLayer();
        context.endLayer();
    }

private:
    Shape m_shape;
    FillStyle m_style;
};

} // namespace

View DrawingModifiers::clipShape(const Shape &shape) const { return clipShape(shape, FillStyle{}); }

View DrawingModifiers::clipShape(const Shape &shape, const FillStyle &style) const
{
    return View(std::make_shared<ClipShapeEffect>(self(), shape, style));
}

View DrawingModifiers::clipped(bool antialiased) const { return clipShape(Rectangle(), FillStyle{.antialiased = antialiased}); }

} // namespace sui
