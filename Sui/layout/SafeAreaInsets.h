#pragma once

#include <QMarginsF>

#include <optional>

namespace sui {

class Node;

// The safe-area insets a safeAreaInset modifier at `node` puts around `child`, when `child` is the view it
// modifies: the inset content's length along its edge plus the spacing (never below zero), on the side that
// edge stands on as drawn (left and right, not leading and trailing).
std::optional<QMarginsF> safeAreaInsetsAround(const Node &node, const Node &child);

} // namespace sui
