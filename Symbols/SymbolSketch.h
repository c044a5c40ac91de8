#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <initializer_list>

namespace symbols {

// Paths of a symbol drawn by hand. Coordinates are hundredths of the symbol's em, (0, 0) its middle, y down;
// the paths come out in units of 1/256 em, as the shapes are made (the path operations flatten curves to a
// fixed precision, which a path one unit wide would turn into polygons). Lines are `line` hundredths wide,
// with round caps and joins, as a symbol's strokes are.
class SymbolSketch {
public:
    explicit SymbolSketch(double line) : m_line(line) {}

    double line() const { return m_line; }

    static QPointF at(double x, double y);
    static QRectF box(double left, double top, double right, double bottom);
    static QPainterPath polyline(std::initializer_list<QPointF> points);
    static QPainterPath polygon(std::initializer_list<QPointF> points);
    static QPainterPath rounded(double left, double top, double right, double bottom, double radius);
    static QPainterPath circle(double x, double y, double radius);
    static QPainterPath ellipse(double x, double y, double radiusX, double radiusY);
    // A path as one without crossing edges, filled odd-even as the path operations leave their results.
    static QPainterPath untangled(QPainterPath path);

    // The path's line, `line` wide (or `width` hundredths).
    QPainterPath stroked(const QPainterPath &path) const;
    QPainterPath stroked(const QPainterPath &path, double width, Qt::PenCapStyle cap = Qt::RoundCap) const;
    // A closed outline as a symbol draws it: its line, or filled, as far out as its line reaches.
    QPainterPath drawn(const QPainterPath &outline, bool filled) const;
    // `shape` with a gap `gap` hundredths wide cut along `path`.
    QPainterPath cut(const QPainterPath &shape, const QPainterPath &path, double gap) const;

private:
    double m_line;
};

} // namespace symbols
