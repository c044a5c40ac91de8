#pragma once

#include "Sui/platform/FixedSteps.h"
#include "Sui/platform/SceneNode.h"

#include <QColor>

#include <vector>

namespace sui::platform {

// A 3D scene: a background colour and nodes whose actions run in fixed steps of 1/60 s up to the time
// it is asked for, so the same clock times give the same picture.
class Scene3D {
public:
    QColor background = Qt::black;
    std::vector<SceneNode> nodes;

    SceneNode &addChildNode(SceneNode node);
    // The first call starts the actions at that time; a jump of more than a minute runs only its last minute.
    void advance(double seconds);
    double elapsed() const { return m_steps.elapsed(); }

private:
    FixedSteps m_steps{1.0 / 60.0, 60.0};
};

} // namespace sui::platform
