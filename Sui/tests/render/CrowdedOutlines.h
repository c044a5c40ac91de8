#pragma once

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>

#include <cmath>

// Outlines of thousands of short edges, which crowd Qt's rasterizer.
namespace crowded {

// A ring of 3,000 points whose radius wanders, wound twice where `twice` (a star over itself, whose middle
// the winding rule fills).
inline QPainterPath wobblyRing(QPointF centre, double radius, bool twice)
{
    QPainterPath path;
    const int points = 3000;
    for (int i = 0; i < points; ++i) {
        const double angle = (twice ? 4 : 2) * M_PI * i / points;
        const double r = radius * (1 + 0.3 * std::sin(i * 0.37));
        const QPointF p = centre + QPointF(r * std::cos(angle), r * std::sin(angle));
        i == 0 ? path.moveTo(p) : path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// A zigzag line of 2,500 short steps stroked one point wide: an outline that overlaps itself at every join.
inline QPainterPath strokedZigzag()
{
    QPainterPath line(QPointF(5, 5));
    for (int i = 1; i < 2500; ++i)
        line.lineTo(5 + (i % 100) * 1.9, 5 + (i / 100) * 5.3 + (i % 2) * 1.7);
    return QPainterPathStroker(QPen(Qt::black, 1)).createStroke(line);
}

} // namespace crowded
