#include "Sui/platform/SceneNode.h"

namespace sui::platform {

QMatrix4x4 SceneNode::transform() const
{
    QMatrix4x4 m;
    m.translate(position);
    m.rotate(orientation);
    m.scale(float(scale));
    return m;
}

} // namespace sui::platform
