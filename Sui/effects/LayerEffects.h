#pragma once

#include "Sui/graph/ViewBase.h"

#include <memory>

namespace sui {
class LayerEffect;
}

namespace sui::make {

// The content drawn into a layer of its own that `effect` filters (`darkEffect`, when given, in the dark
// appearance): compositingGroup and the colour effects, named `name`.
ViewBase layer(const ViewBase &content, const char *name, std::shared_ptr<const LayerEffect> effect,
               std::shared_ptr<const LayerEffect> darkEffect = nullptr);
// The content's layer blurred with a deviation of `radius` (DrawingModifiers::blur).
ViewBase blur(const ViewBase &content, double radius, bool opaque);

} // namespace sui::make
