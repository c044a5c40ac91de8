#include "Sui/effects/DrawingModifiers.h"

#include "Sui/effects/MaskEffect.h"
#include "Sui/views/View.h"
#include "Sui/render/DrawingGroupEffect.h"
#include "Sui/shapes/ContainerShapeModifier.h"
#include "Sui/views/shapes/Shape.h"

namespace sui {

View DrawingModifiers::drawingGroup(bool opaque) const { return make::drawingGroup(self(), opaque); }

View DrawingModifiers::mask(const View &mask, Alignment alignment) const { return make::mask(self(), mask, alignment); }

View DrawingModifiers::accessibilityIgnoresInvertColors(bool active) const { return make::ignoresInvertColors(self(), active); }

View DrawingModifiers::containerShape(const Shape &shape) const { return make::containerShape(self(), shape.shapeImpl()); }

} // namespace sui
