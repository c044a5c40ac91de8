#pragma once

#include <cstddef>

namespace sui {

class Node;
class RenderContext;

// Draws the node's children, and gives the tap target at `index`, if one was added there, the area they drew
// (a shape's own outline, or the content shape they set). Returns whether that target was added.
bool renderChildrenAsTapArea(Node &node, RenderContext &context, std::size_t index);

} // namespace sui
