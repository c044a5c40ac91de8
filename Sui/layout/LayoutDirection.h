#pragma once

#include "Sui/layout/Geometry.h"
#include "Sui/environment/Environment.h"

#include <QTransform>

namespace sui {

class Node;

enum class LayoutDirection { leftToRight, rightToLeft };

namespace env {
inline const EnvironmentKey<LayoutDirection> layoutDirection{"layoutDirection", LayoutDirection::leftToRight};
} // namespace env

// Right-to-left layout. Layouts place their subviews leading edge first as if the direction were left to
// right; the graph then mirrors each view's x within its parent where the parent's environment runs right
// to left (placedOrigin), so mirrored subtrees compose and a left-to-right subtree inside comes out
// unmirrored. Content is not mirrored: text runs, images and shapes draw as they are. Views that draw parts
// of their own (a checkbox beside its label, a slider's track) draw them through leadingTransform.

bool isRightToLeft(const EnvironmentValues &environment);
// The origin a view of `size` gets in its parent for the `origin` its parent's layout gave it.
Point placedOrigin(const Node &child, const Point &origin, const Size &size);
// From a view's own leading-first coordinates to the ones it draws in: the identity left to right, a mirror
// about the middle of `width` right to left.
QTransform leadingTransform(const EnvironmentValues &environment, double width);
// A child's frame as its parent's layout gave it, before the mirror.
Rect leadingFrame(const Node &child);

} // namespace sui
