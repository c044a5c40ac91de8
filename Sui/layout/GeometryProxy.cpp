#include "Sui/layout/GeometryProxy.h"

#include "Sui/layout/CoordinateSpace.h"
#include "Sui/graph/ViewGraph.h"

namespace sui {

Rect GeometryProxy::frame(const CoordinateSpace &space) const
{
    if (space.isLocal())
        return frameInLocal();
    if (space.isGlobal() || !m_graph)
        return m_global;
    const std::optional<QTransform> toRoot = m_graph->namedSpace(space.name());
    return toRoot ? toRoot->inverted().mapRect(m_global) : m_global;
}

} // namespace sui
