#pragma once

#include <QQuaternion>
#include <QVector3D>

#include <memory>
#include <vector>

namespace sui::platform {

struct SceneNode;

// An animation of a scene node's rotation and scale over time, in SceneKit's vocabulary. Actions are
// stateless: `apply` changes the node by what the action does between two of its own local times, so a
// scene stepped in fixed steps is the same whatever the frame rate.
class SceneAction {
public:
    static SceneAction rotate(double radians, QVector3D axis, double duration);
    static SceneAction scale(double factor, double duration);
    static SceneAction sequence(std::vector<SceneAction> actions);
    static SceneAction group(std::vector<SceneAction> actions);
    static SceneAction repeatForever(SceneAction action);

    double duration() const; // infinity for repeatForever
    void apply(SceneNode &node, double from, double to) const;

private:
    enum class Kind { rotate, scale, sequence, group, repeatForever };
    Kind m_kind = Kind::group;
    double m_amount = 0;
    QVector3D m_axis;
    double m_duration = 0;
    std::vector<SceneAction> m_children;
};

} // namespace sui::platform
