#pragma once

// ContainerRelativeShape and the containerShape modifier it looks for (inside Sui).

#include "Sui/shapes/Path.h"

#include <memory>

namespace sui {

class Node;
class ShapeImpl;

bool isContainerRelative(const ShapeImpl &shape);
// The path of a ContainerRelativeShape drawn by `node` in `rect`, inset by `inset` (strokeBorder): the nearest
// container shape above the node, inset by how far the rectangle lies inside the container, or the rectangle
// when no view above declares a container shape.
Path containerRelativePath(const Node &node, const Rect &rect, double inset);

} // namespace sui

namespace sui::make {

// The rule of ContainerRelativeShape().
std::shared_ptr<const ShapeImpl> containerRelativeShape();

} // namespace sui::make
