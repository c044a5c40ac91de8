#pragma once

#include "Sui/state/State.h"
#include "Sui/views/View.h"
#include "Sui/platform/Scene3D.h"

#include <QString>

#include <memory>

namespace vivantry {

// The light-grey scene with one chamfered cube that turns about all three axes while it shrinks to half
// its size and grows back, every five seconds.
std::shared_ptr<sui::platform::Scene3D> makeTurningCubeScene();
// "PoV X 0.0"
QString povLabel(const QString &prefix, float value);

struct SV_SceneView1 {
    sui::State<float> povx{0};
    sui::State<float> povy{0};
    sui::State<float> povz{18};
    std::shared_ptr<sui::platform::Scene3D> scene = makeTurningCubeScene();
    sui::View body() const;
};

} // namespace vivantry
