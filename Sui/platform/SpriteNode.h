#pragma once

#include "Sui/platform/PhysicsBody.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>

#include <optional>

namespace sui::platform {

// A coloured rectangle in a sprite scene, centred on its position (scene points, y up). With a physics
// body the simulation moves and turns it.
struct SpriteNode {
    QColor color;
    QSizeF size;
    QPointF position;
    double zRotation = 0; // radians, counter-clockwise
    std::optional<PhysicsBody> physicsBody;

    static SpriteNode colored(const QColor &color, QSizeF size) { return {color, size, {}, 0, std::nullopt}; }
};

} // namespace sui::platform
