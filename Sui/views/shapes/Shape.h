#pragma once

#include "Sui/views/View.h"
#include "Sui/shapes/Path.h"
#include "Sui/shapes/ShapeImpl.h"

#include <memory>
#include <vector>

namespace sui {

// A shape, type-erased. Used as a view it fills itself with the foreground style. The shape-only modifiers
// (offset, rotation, scale, transform, trim, inset) return shapes; fill and stroke return views.
class Shape : public View {
public:
    explicit Shape(std::shared_ptr<const ShapeImpl> shape);
    template <typename S>
    requires requires(const S &s, const Rect &r)
    {
        {
            s.path(r)
            } -> std::convertible_to<Path>;
    }
    Shape(const S &custom);

    View fill(const ShapeStyle &style = ShapeStyle::foreground(), const FillStyle &fillStyle = {}) const;
    View stroke(const ShapeStyle &style = ShapeStyle::foreground(), double lineWidth = 1) const;
    View stroke(const ShapeStyle &style, const StrokeStyle &strokeStyle) const;
    View strokeBorder(const ShapeStyle &style = ShapeStyle::foreground(), double lineWidth = 1) const;
    View strokeBorder(const ShapeStyle &style, const StrokeStyle &strokeStyle) const;

    Shape offset(double x, double y) const;
    Shape offset(const Size &offset) const;
    Shape rotation(Angle angle, UnitPoint anchor = UnitPoint::center) const;
    Shape scale(double x, double y, UnitPoint anchor = UnitPoint::center) const;
    Shape scale(double factor, UnitPoint anchor = UnitPoint::center) const;
    Shape transform(const AffineTransform &transform) const;
    Shape trim(double from, double to) const;
    Shape inset(double amount) const;
    // size(width:height:): the shape drawn in a rectangle of this size at the origin of the one it is given.
    Shape size(double width, double height) const;

    // The path of this shape in `rect` (as Shape.path(in:)).
    Path path(const Rect &rect) const;
    const std::shared_ptr<const ShapeImpl> &shapeImpl() const { return m_shape; }

private:
    std::shared_ptr<const ShapeImpl> m_shape;
};

Shape Rectangle();
Shape RoundedRectangle(double cornerRadius, RoundedCornerStyle style = RoundedCornerStyle::circular);
Shape RoundedRectangle(const Size &cornerSize, RoundedCornerStyle style = RoundedCornerStyle::circular);
Shape Circle();
Shape Ellipse();
Shape Capsule(RoundedCornerStyle style = RoundedCornerStyle::circular);
Shape PathShape(const Path &path);
// The shape the nearest containerShape(_:) above declares, inset to where it is drawn; a rectangle without one.
Shape ContainerRelativeShape();

template <typename S>
requires requires(const S &s, const Rect &r)
{
    {
        s.path(r)
        } -> std::convertible_to<Path>;
}
Shape::Shape(const S &custom) : Shape(std::make_shared<CustomShapeImpl<S>>(custom)) {}

} // namespace sui
