#pragma once

// The rules of the built-in shapes and of the shape-only modifiers, and the view that draws a shape: what
// Shape, Rectangle() and the others (Sui/views/shapes/Shape.h) are made of.

#include "Sui/colors/ColorValue.h"
#include "Sui/graph/ViewBase.h"
#include "Sui/layout/Geometry.h"
#include "Sui/shapes/Path.h"

#include <memory>
#include <vector>

namespace sui {

class ShapeImpl;

// The shape-only modifiers that move, turn, scale, transform, inset or size a shape.
enum class ShapeChange { offset, rotation, scale, transform, inset, size };
// How a shape view paints its shape.
enum class ShapePaint { fill, stroke, strokeBorder };

} // namespace sui

namespace sui::make {

std::shared_ptr<const ShapeImpl> rectangleShape();
std::shared_ptr<const ShapeImpl> roundedRectangleShape(const Size &cornerSize, RoundedCornerStyle style);
std::shared_ptr<const ShapeImpl> circleShape();
std::shared_ptr<const ShapeImpl> ellipseShape();
std::shared_ptr<const ShapeImpl> capsuleShape(RoundedCornerStyle style);
std::shared_ptr<const ShapeImpl> pathShape(const Path &path);
// `inner` changed by `values` (offset x and y, rotation radians, scale x and y, the six numbers of a
// transform, inset amount, width and height) about `anchor`; the values animate before the inner shape's.
std::shared_ptr<const ShapeImpl> changedShape(ShapeChange change, std::shared_ptr<const ShapeImpl> inner, std::vector<double> values,
                                              UnitPoint anchor);
// The part of `inner`'s outline between the fractions `from` and `to` of its length.
std::shared_ptr<const ShapeImpl> trimmedShape(std::shared_ptr<const ShapeImpl> inner, double from, double to);

// The shape drawn in the space it is offered, filled or stroked with `style`.
ViewBase shapeView(std::shared_ptr<const ShapeImpl> shape, ShapePaint paint, const ShapeStyle &style, const StrokeStyle &stroke,
                   const FillStyle &fill);

} // namespace sui::make
