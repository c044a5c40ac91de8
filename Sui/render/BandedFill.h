#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QPen>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QPainter;

namespace sui {

// The bounds, in device pixels, of what the painter can change, if it is clipped.
std::optional<QRectF> deviceClip(QPainter &painter);

// Fills `path` as QPainter::fillPath does, in bands of device rows cut from it beforehand when the painter
// only scales and moves and the path has many straight edges. Qt's antialiased rasterizer keeps a small pool
// of cells: for an outline of tens of thousands of edges it splits the rows into many bands and walks every
// edge again for each, and a band's few edges are walked few times. Each piece is closed along its band's top
// or bottom row edge, which adds no coverage, so the pixels differ only by the rounding of the cut points.
// Rows outside the painter's clip are neither cut nor filled. The path is only read: threads may fill one
// path at once.
void fillInRowBands(QPainter &painter, const QPainterPath &path, const QBrush &brush);

// The subpaths of a path of straight lines that come within `margin` of the rows the painter can change, when
// it is clipped: what a stroke of `margin` on either side, which outlines each subpath on its own, can show.
QPainterPath subpathsNearClip(QPainter &painter, const QPainterPath &path, double margin);

// Runs job(0) ... job(count - 1) on the calling thread and a few worker threads at once, and returns once all
// have run. The calling thread never waits for a job no other thread has taken: a busy machine delays nothing
// but the help.
void runInParallel(int count, const std::function<void(int)> &job);

// The outlines QPainterPathStroker gives for paths of straight lines, each with its pen, their subpaths stroked
// in parts by several threads at once when they are many: each subpath's outline, dashes included, is its own.
std::vector<QPainterPath> strokeOutlines(const std::vector<std::pair<QPen, QPainterPath>> &lines);

// Runs draw(painter), which changes nothing outside `area` (in the painter's coordinates), split into strips of
// device rows drawn by several threads at once when the painter paints an image and only scales and moves.
// Each strip is drawn on a copy of its part of the image, through the painter's transform moved by whole
// pixels and whole bands, and copied back: the pixels are those draw would give on its own wherever the
// painter's clip is whole pixels. draw must leave whatever it shares unchanged, QPainterPath's caches included.
void paintInRowStrips(QPainter &painter, const QRectF &area, const std::function<void(QPainter &)> &draw);

// Fills `path` as QPainter::fillPath does, in strips of device rows filled by several threads at once
// (paintInRowStrips): the same pixels, each strip filling a copy of the path of its own.
void fillInRowStrips(QPainter &painter, const QPainterPath &path, const QBrush &brush);

} // namespace sui
