#pragma once

#include "Sui/layout/Anchor.h"

#include <QTransform>

namespace sui {

class CoordinateSpace;
class ViewGraph;

// What a GeometryReader knows of itself: its size, its frame in the root's ("global") coordinates, and
// how anchors of other views look from it.
class GeometryProxy {
public:
    GeometryProxy(Size size, Rect globalFrame) : GeometryProxy(size, QTransform::fromTranslate(globalFrame.x(), globalFrame.y())) {}
    // `toRoot` maps the reader's coordinates to the root's.
    GeometryProxy(Size size, const QTransform &toRoot, const ViewGraph *graph = nullptr)
        : m_size(size), m_global(toRoot.mapRect(Rect(Point(0, 0), size))), m_fromRoot(toRoot.inverted()), m_graph(graph)
    {
    }
    Size size() const { return m_size; }
    Rect frameInGlobal() const { return m_global; }
    Rect frameInLocal() const { return Rect(Point(0, 0), m_size); }
    // frame(in:): in a named space, as the graph last drew it (the global frame while no view names it).
    Rect frame(const CoordinateSpace &space) const;
    // proxy[anchor]: the anchored rectangle or point in this reader's coordinates.
    Rect operator[](const Anchor<Rect> &anchor) const { return m_fromRoot.mapRect(anchor.valueInRoot()); }
    Point operator[](const Anchor<Point> &anchor) const { return m_fromRoot.map(anchor.valueInRoot()); }

private:
    Size m_size;
    Rect m_global;
    QTransform m_fromRoot;
    const ViewGraph *m_graph = nullptr;
};

} // namespace sui
