#pragma once

#include <QBrush>
#include <QPainterPath>

class QPainter;

namespace sui::platform {

// Fills `path` as QPainter::fillPath does, in bands of device rows cut from it beforehand when the painter
// only scales and moves and the path has many straight edges. Qt's antialiased rasterizer keeps a small pool
// of cells: for an outline of tens of thousands of edges it splits the rows into many bands and walks every
// edge again for each, and a band's few edges are walked few times. Each piece is closed along its band's top
// or bottom row edge, which adds no coverage, so the pixels differ only by the rounding of the cut points.
// Rows outside the painter's clip are neither cut nor filled.
void fillInRowBands(QPainter &painter, const QPainterPath &path, const QBrush &brush);

// The subpaths of a path of straight lines that come within `margin` of the rows the painter can change, when
// it is clipped: what a stroke of `margin` on either side, which outlines each subpath on its own, can show.
QPainterPath subpathsNearClip(QPainter &painter, const QPainterPath &path, double margin);

} // namespace sui::platform
