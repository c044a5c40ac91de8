#pragma once

#include <QBrush>
#include <QPainterPath>

class QPainter;

namespace sui {

// Fills a path of straight lines with a solid colour by summing, for each pixel, the area its edges cover, one
// row at a time, and drawing the covered pixels, a band of rows at a time, as images through the painter, whose
// clip, opacity and composition apply as to any image. Qt's antialiased rasterizer computes the same areas but
// keeps a small pool of cells: it walks every edge of a crowded outline (the stroke of a path of thousands of
// edges) again for each of the many bands of rows it splits it into. Points are rounded to a 64th of a pixel as
// Qt rounds them, but areas are summed in floating point, where Qt's are fixed point: edge pixels may differ by
// a few levels.
//
// Returns false, having drawn nothing, unless the painter antialiases, composes over what is there and only
// scales and moves, the brush is a solid colour and the path has no curves; the caller then fills it another
// way.
bool fillByCoverage(QPainter &painter, const QPainterPath &path, const QBrush &brush);

} // namespace sui
