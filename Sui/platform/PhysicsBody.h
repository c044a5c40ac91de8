#pragma once

#include <QPointF>
#include <QSizeF>

class b2Body;
class b2World;

namespace sui::platform {

// A sprite's physics body: a rectangle with SpriteKit's defaults until its properties are set. It joins the
// scene's physics world when its sprite is added to the scene. Velocities are in points per second.
class PhysicsBody {
public:
    static PhysicsBody rectangle(QSizeF size);

    QPointF velocity() const;
    void setVelocity(QPointF pointsPerSecond);
    double restitution() const { return m_restitution; }
    void setRestitution(double value);
    double friction() const { return m_friction; }
    void setFriction(double value);
    double linearDamping() const { return m_linearDamping; }
    void setLinearDamping(double value);
    double angularDamping() const { return m_angularDamping; }
    void setAngularDamping(double value);

    // Used by the scene: creates the Box2D body at a position in scene points.
    void attach(b2World &world, QPointF position);
    b2Body *body() const { return m_body; }

private:
    QSizeF m_size;
    QPointF m_velocity;
    double m_restitution = 0.2;
    double m_friction = 0.2;
    double m_linearDamping = 0.1;
    double m_angularDamping = 0.1;
    b2Body *m_body = nullptr;
};

// Scene points per simulation unit: Box2D is tuned for objects of 0.1 to 10 units, sprites are 10 to 1000
// points.
constexpr double simulationPointsPerUnit = 10.0;
// SpriteKit's scale between its points and the meters of gravity.
constexpr double pointsPerMeter = 150.0;

} // namespace sui::platform
