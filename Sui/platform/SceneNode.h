#pragma once

#include "Sui/platform/SceneAction.h"

#include <QMatrix4x4>
#include <QQuaternion>
#include <QVector3D>

#include <optional>
#include <vector>

namespace sui::platform {

// A box with flat chamfers along its edges, centred on its node.
struct SceneBox {
    double width = 1, height = 1, length = 1, chamferRadius = 0;
};

// A node of a 3D scene: a box geometry (or none), where it stands, how it is turned and scaled, and the
// actions that animate it.
struct SceneNode {
    std::optional<SceneBox> geometry;
    QVector3D position;
    QQuaternion orientation;
    double scale = 1;
    std::vector<SceneAction> actions;

    void runAction(SceneAction action) { actions.push_back(std::move(action)); }
    QMatrix4x4 transform() const;
};

} // namespace sui::platform
