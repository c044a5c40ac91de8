#pragma once

#include <QPainterPath>

#include <optional>

namespace sui {

// The boundary of the area a path of straight lines covers under its fill rule, as closed subpaths that
// neither cross nor overlap, the covered side on their left: what QPainterPath::simplified gives, found with
// a grid of cells instead of a scan that meets every edge at every vertex, so a stroke outline of thousands of
// lines takes a millisecond rather than ten. Nothing when the path has curves or its boundary does not close
// into loops.
std::optional<QPainterPath> lineOutlineUnion(const QPainterPath &path);

} // namespace sui
