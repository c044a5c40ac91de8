#include "Sui/shapes/ContainerRelativeShape.h"
#include "Sui/shapes/ContainerShapeModifier.h"

#include "Sui/shapes/ShapeImpl.h"

#include "Sui/graph/Node.h"
#include "Sui/layout/LayoutSupport.h"

#include <algorithm>

namespace sui {

namespace {

// Stands for the container's shape, inset to where it is drawn; alone it is the rectangle it is given.
class ContainerRelativeShapeImpl final : public ShapeImpl {
public:
    Path path(const Rect &rect, const double *) const override { return Path(rect); }
    bool equals(const ShapeImpl &other) const override { return dynamic_cast<const ContainerRelativeShapeImpl *>(&other); }
    const char *name() const override { return "ContainerRelativeShape"; }
};

// containerShape(_:): the shape ContainerRelativeShapes inside the view take, in the view's bounds.
class ContainerShapeModifier final : public PassThrough<ContainerShapeModifier> {
public:
    ContainerShapeModifier(const ViewBase &content, std::shared_ptr<const ShapeImpl> shape)
        : PassThrough(content), m_shape(std::move(shape))
    {
    }
    const char *name() const override { return "containerShape"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        return static_cast<const ContainerShapeModifier &>(other).m_shape->equals(*m_shape);
    }
    const ShapeImpl &shape() const { return *m_shape; }

private:
    std::shared_ptr<const ShapeImpl> m_shape;
};

} // namespace

bool isContainerRelative(const ShapeImpl &shape) { return dynamic_cast<const ContainerRelativeShapeImpl *>(&shape); }

Path containerRelativePath(const Node &node, const Rect &rect, double inset)
{
    const Rect target = rect.adjusted(inset, inset, -inset, -inset);
    for (const Node *n = node.parent(); n; n = n->parent()) {
        const auto *container = dynamic_cast<const ContainerShapeModifier *>(&n->view());
        if (!container)
            continue;
        const QTransform toShape = n->transformToRoot() * node.transformToRoot().inverted();
        const Rect bounds = toShape.mapRect(QRectF(QPointF(0, 0), n->frame().size()));
        // How far the drawn rectangle lies inside the container, at its nearest edge (negative: outside).
        const double distance = std::min({target.left() - bounds.left(), target.top() - bounds.top(), bounds.right() - target.right(),
                                          bounds.bottom() - target.bottom()});
        if (!std::isfinite(distance))
            return Path();
        // The container's shape inset by that distance, in the rectangle that insets to the drawn one.
        return container->shape().insetPath(target.adjusted(-distance, -distance, distance, distance), distance, nullptr);
    }
    return Path(target);
}

std::shared_ptr<const ShapeImpl> make::containerRelativeShape() { return std::make_shared<ContainerRelativeShapeImpl>(); }

ViewBase make::containerShape(const ViewBase &content, std::shared_ptr<const ShapeImpl> shape)
{
    return ViewBase(std::make_shared<ContainerShapeModifier>(content, std::move(shape)));
}

} // namespace sui
