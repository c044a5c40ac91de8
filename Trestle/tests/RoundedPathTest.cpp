#include "Trestle/RoundedPath.h"

#include <gtest/gtest.h>

using namespace trestle;

namespace {

struct Element {
    QPainterPath::ElementType type;
    QPointF point;
};

QList<Element> elementsOf(const QPainterPath &path)
{
    QList<Element> elements;
    for (int i = 0; i < path.elementCount(); ++i) {
        const auto e = path.elementAt(i);
        elements.append({e.type, QPointF(e.x, e.y)});
    }
    return elements;
}

// The corners and straight segments a path passes through: move and line targets and
// the end point of each curve.
QList<QPointF> waypoints(const QPainterPath &path)
{
    QList<QPointF> points;
    const auto elements = elementsOf(path);
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const Element &e = elements[i];
        const bool curveEnd = e.type == QPainterPath::CurveToDataElement &&
                              (i + 1 == elements.size() || elements[i + 1].type != QPainterPath::CurveToDataElement);
        if (e.type == QPainterPath::MoveToElement || e.type == QPainterPath::LineToElement || curveEnd)
            points.append(QPointF(std::round(e.point.x() * 1000) / 1000, std::round(e.point.y() * 1000) / 1000));
    }
    return points;
}

const QRectF rect(10, 20, 100, 40); // minX 10, maxX 110, minY 20, maxY 60, midX 60

} // namespace

TEST(RoundedPath, EachSideRoundsItsCorners)
{
    const qreal r = 5;
    const struct {
        Side side;
        QList<QPointF> expected;
    } cases[] = {
        {Side::top, {{60, 20}, {110, 20}, {110, 55}, {105, 60}, {15, 60}, {10, 55}, {10, 20}, {60, 20}}},
        {Side::bottom, {{60, 20}, {105, 20}, {110, 25}, {110, 60}, {10, 60}, {10, 25}, {15, 20}, {60, 20}}},
        {Side::leading, {{60, 20}, {110, 20}, {110, 60}, {15, 60}, {10, 55}, {10, 25}, {15, 20}, {60, 20}}},
        {Side::trailing, {{60, 20}, {105, 20}, {110, 25}, {110, 55}, {105, 60}, {10, 60}, {10, 20}, {60, 20}}},
        {Side::all, {{60, 20}, {105, 20}, {110, 25}, {110, 55}, {105, 60}, {15, 60}, {10, 55}, {10, 25}, {15, 20}, {60, 20}}},
    };
    for (const auto &c : cases) {
        QPainterPath path;
        roundedPath(path, rect, r, c.side);
        EXPECT_EQ(waypoints(path), c.expected) << int(c.side);
        EXPECT_EQ(path.boundingRect(), rect) << int(c.side);
        EXPECT_EQ(path.elementAt(0).type, QPainterPath::MoveToElement);
    }
}

TEST(RoundedPath, CornersAreQuarterCircles)
{
    QPainterPath path;
    roundedPath(path, QRectF(0, 0, 40, 20), 10, Side::all); // a capsule
    EXPECT_EQ(path.boundingRect(), QRectF(0, 0, 40, 20));
    // The arc around (30, 10) passes through (30 + 10 cos 45°, 10 + 10 sin 45°).
    const qreal d = 10 * std::sqrt(0.5);
    EXPECT_TRUE(path.intersects(QRectF(30 + d - 0.05, 10 + d - 0.05, 0.1, 0.1)));
    EXPECT_FALSE(path.contains(QPointF(39.5, 19.5)));
    EXPECT_TRUE(path.contains(QPointF(20, 10)));
}

TEST(RoundedPath, OneEdgeMatchesTopAndBottom)
{
    for (const bool maxY : {true, false}) {
        QPainterPath oneEdge, side;
        addRectRoundingOneEdge(oneEdge, rect, 6, maxY);
        roundedPath(side, rect, 6, maxY ? Side::top : Side::bottom);
        EXPECT_EQ(oneEdge, side);
    }
}

TEST(RoundedPath, TwoBadgesGiveTwoClosedSubpaths)
{
    QPainterPath path;
    roundedPath(path, QRectF(0, 0, 30, 16), 4, Side::leading);
    roundedPath(path, QRectF(30, 0, 30, 16), 4, Side::trailing);
    QList<QPointF> starts;
    for (int i = 0; i < path.elementCount(); ++i)
        if (path.elementAt(i).isMoveTo())
            starts.append(QPointF(path.elementAt(i)));
    EXPECT_EQ(starts, (QList<QPointF>{{15, 0}, {45, 0}}));
    EXPECT_EQ(path.toSubpathPolygons().size(), 2);
    for (const QPolygonF &polygon : path.toSubpathPolygons())
        EXPECT_TRUE(polygon.isClosed());
}

TEST(RoundedPath, ZeroRadiusGivesSquareCorners)
{
    QPainterPath path;
    roundedPath(path, rect, 0, Side::all);
    EXPECT_EQ(waypoints(path), (QList<QPointF>{{60, 20}, {110, 20}, {110, 60}, {10, 60}, {10, 20}, {60, 20}}));
}
