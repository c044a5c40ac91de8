#include "Symbols/SymbolSketch.h"

#include <QPainterPathStroker>

namespace symbols {

namespace {

constexpr double unit = 2.56;

} // namespace

QPointF SymbolSketch::at(double x, double y) { return QPointF(x * unit, y * unit); }

QRectF SymbolSketch::box(double left, double top, double right, double bottom) { return QRectF(at(left, top), at(right, bottom)); }

QPainterPath SymbolSketch::polyline(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    for (const QPointF &p : points)
        path.elementCount() == 0 ? path.moveTo(p) : path.lineTo(p);
    return path;
}

QPainterPath SymbolSketch::polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path = polyline(points);
    path.closeSubpath();
    return path;
}

QPainterPath SymbolSketch::rounded(double left, double top, double right, double bottom, double radius)
{
    QPainterPath path;
    path.addRoundedRect(box(left, top, right, bottom), radius * unit, radius * unit);
    return path;
}

QPainterPath SymbolSketch::circle(double x, double y, double radius) { return ellipse(x, y, radius, radius); }

QPainterPath SymbolSketch::ellipse(double x, double y, double radiusX, double radiusY)
{
    QPainterPath path;
    path.addEllipse(at(x, y), radiusX * unit, radiusY * unit);
    return path;
}

QPainterPath SymbolSketch::untangled(QPainterPath path)
{
    path.setFillRule(Qt::WindingFill);
    return path.simplified();
}

QPainterPath SymbolSketch::stroked(const QPainterPath &path) const { return stroked(path, m_line); }

QPainterPath SymbolSketch::stroked(const QPainterPath &path, double width, Qt::PenCapStyle cap) const
{
    QPainterPathStroker stroker;
    stroker.setWidth(width * unit);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // Filled by winding; the path operations take it as it is.
    QPainterPath stroke = stroker.createStroke(path);
    stroke.setFillRule(Qt::WindingFill);
    return stroke;
}

QPainterPath SymbolSketch::drawn(const QPainterPath &outline, bool filled) const
{
    const QPainterPath line = stroked(outline);
    return filled ? untangled(line).united(outline) : untangled(line);
}

QPainterPath SymbolSketch::cut(const QPainterPath &shape, const QPainterPath &path, double gap) const
{
    return shape.subtracted(stroked(path, gap, Qt::FlatCap));
}

} // namespace symbols
