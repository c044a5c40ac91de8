#pragma once

#include "Sui/views/View.h"
#include "Sui/platform/Scene3D.h"

#include <QVector3D>

#include <memory>

namespace sui::platform {

struct SceneViewOptions {
    // Where the camera stands; it looks along its negative z axis. Its lens sees 60 degrees vertically.
    QVector3D pointOfView{0, 0, 10};
    // Dragging turns the camera round the scene's origin, the wheel moves it nearer or farther.
    bool allowsCameraControl = false;
    // A light at the camera when the scene has none of its own.
    bool autoenablesDefaultLighting = false;
    int preferredFramesPerSecond = 60;
};

// Shows a 3D scene drawn with flat-shaded faces and runs its actions on the view's clock.
View SceneView(std::shared_ptr<Scene3D> scene, SceneViewOptions options = {});

// The faces of a box with flat chamfers, in the box's coordinates: each a convex polygon with its
// outward normal.
struct SceneFace {
    std::vector<QVector3D> vertices;
    QVector3D normal;
};
std::vector<SceneFace> chamferedBoxFaces(const SceneBox &box);

} // namespace sui::platform
