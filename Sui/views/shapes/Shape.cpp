#include "Sui/views/shapes/Shape.h"

#include "Sui/shapes/ContainerRelativeShape.h"
#include "Sui/shapes/Shapes.h"

#include <memory>
#include <vector>

namespace sui {

Shape::Shape(std::shared_ptr<const ShapeImpl> shape)
    : View(make::shapeView(shape, ShapePaint::fill, ShapeStyle::foreground(), {}, {})), m_shape(std::move(shape))
{
}

View Shape::fill(const ShapeStyle &style, const FillStyle &fillStyle) const
{
    return make::shapeView(m_shape, ShapePaint::fill, style, {}, fillStyle);
}
View Shape::stroke(const ShapeStyle &style, double lineWidth) const { return stroke(style, StrokeStyle{.lineWidth = lineWidth}); }
View Shape::stroke(const ShapeStyle &style, const StrokeStyle &strokeStyle) const
{
    return make::shapeView(m_shape, ShapePaint::stroke, style, strokeStyle, {});
}
View Shape::strokeBorder(const ShapeStyle &style, double lineWidth) const
{
    return strokeBorder(style, StrokeStyle{.lineWidth = lineWidth});
}
View Shape::strokeBorder(const ShapeStyle &style, const StrokeStyle &strokeStyle) const
{
    return make::shapeView(m_shape, ShapePaint::strokeBorder, style, strokeStyle, {});
}

Shape Shape::offset(double x, double y) const
{
    return Shape(make::changedShape(ShapeChange::offset, m_shape, std::vector<double>{x, y}, UnitPoint::center));
}
Shape Shape::offset(const Size &o) const { return offset(o.width(), o.height()); }
Shape Shape::rotation(Angle angle, UnitPoint anchor) const
{
    return Shape(make::changedShape(ShapeChange::rotation, m_shape, std::vector<double>{angle.radians}, anchor));
}
Shape Shape::scale(double x, double y, UnitPoint anchor) const
{
    return Shape(make::changedShape(ShapeChange::scale, m_shape, std::vector<double>{x, y}, anchor));
}
Shape Shape::scale(double factor, UnitPoint anchor) const { return scale(factor, factor, anchor); }
Shape Shape::transform(const AffineTransform &t) const
{
    return Shape(make::changedShape(ShapeChange::transform, m_shape,
                                    std::vector<double>{t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()}, UnitPoint::center));
}
Shape Shape::trim(double from, double to) const { return Shape(make::trimmedShape(m_shape, from, to)); }
Shape Shape::inset(double amount) const
{
    return Shape(make::changedShape(ShapeChange::inset, m_shape, std::vector<double>{amount}, UnitPoint::center));
}

Shape Shape::size(double width, double height) const
{
    return Shape(make::changedShape(ShapeChange::size, m_shape, std::vector<double>{width, height}, UnitPoint::center));
}

Path Shape::path(const Rect &rect) const { return m_shape->path(rect, nullptr); }

View Path::fill(const ShapeStyle &style, const FillStyle &fillStyle) const { return PathShape(*this).fill(style, fillStyle); }
View Path::stroke(const ShapeStyle &style, double lineWidth) const { return PathShape(*this).stroke(style, lineWidth); }
View Path::stroke(const ShapeStyle &style, const StrokeStyle &strokeStyle) const { return PathShape(*this).stroke(style, strokeStyle); }

namespace {

// A shape without parameters is the same view wherever it is made: the one made first is handed out again,
// sparing a grid of cells the shape and its default fill for each cell.
template <std::shared_ptr<const ShapeImpl> (*makeShape)()>
Shape sharedShape()
{
    static const Shape *const shape = new Shape(makeShape());
    return *shape;
}

} // namespace

Shape Rectangle() { return sharedShape<make::rectangleShape>(); }
Shape RoundedRectangle(double cornerRadius, RoundedCornerStyle style) { return RoundedRectangle(Size(cornerRadius, cornerRadius), style); }
Shape RoundedRectangle(const Size &cornerSize, RoundedCornerStyle style) { return Shape(make::roundedRectangleShape(cornerSize, style)); }
Shape Circle() { return sharedShape<make::circleShape>(); }
Shape Ellipse() { return sharedShape<make::ellipseShape>(); }
Shape Capsule(RoundedCornerStyle style) { return Shape(make::capsuleShape(style)); }
Shape PathShape(const Path &path) { return Shape(make::pathShape(path)); }
Shape ContainerRelativeShape() { return Shape(make::containerRelativeShape()); }

} // namespace sui
