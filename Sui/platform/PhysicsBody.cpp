#include "Sui/platform/PhysicsBody.h"

#include <box2d/box2d.h>

#include <cmath>

namespace sui::platform {

namespace {

// Contacts slower than this still bounce: Box2D's default of one unit per second would swallow the
// bounces of slow sprites.
constexpr float restitutionThreshold = 0.05f;

float finiteOr(double value, double fallback) { return float(std::isfinite(value) ? value : fallback); }

} // namespace

PhysicsBody PhysicsBody::rectangle(QSizeF size)
{
    PhysicsBody body;
    body.m_size = size;
    return body;
}

QPointF PhysicsBody::velocity() const
{
    if (!m_body)
        return m_velocity;
    const b2Vec2 v = m_body->GetLinearVelocity();
    return QPointF(v.x * simulationPointsPerUnit, v.y * simulationPointsPerUnit);
}

void PhysicsBody::setVelocity(QPointF pointsPerSecond)
{
    m_velocity = QPointF(finiteOr(pointsPerSecond.x(), 0), finiteOr(pointsPerSecond.y(), 0));
    if (m_body) {
        m_body->SetLinearVelocity(b2Vec2(float(m_velocity.x() / simulationPointsPerUnit),
                                         float(m_velocity.y() / simulationPointsPerUnit)));
        m_body->SetAwake(true);
    }
}

void PhysicsBody::setRestitution(double value)
{
    m_restitution = finiteOr(value, m_restitution);
    if (m_body)
        for (b2Fixture *f = m_body->GetFixtureList(); f; f = f->GetNext())
            f->SetRestitution(float(m_restitution));
}

void PhysicsBody::setFriction(double value)
{
    m_friction = finiteOr(value, m_friction);
    if (m_body)
        for (b2Fixture *f = m_body->GetFixtureList(); f; f = f->GetNext())
            f->SetFriction(float(m_friction));
    // Contacts keep the friction they were made with.
    if (m_body)
        for (b2ContactEdge *e = m_body->GetContactList(); e; e = e->next)
            e->contact->ResetFriction();
}

void PhysicsBody::setLinearDamping(double value)
{
    m_linearDamping = finiteOr(value, m_linearDamping);
    if (m_body)
        m_body->SetLinearDamping(float(m_linearDamping));
}

void PhysicsBody::setAngularDamping(double value)
{
    m_angularDamping = finiteOr(value, m_angularDamping);
    if (m_body)
        m_body->SetAngularDamping(float(m_angularDamping));
}

void PhysicsBody::attach(b2World &world, QPointF position)
{
    if (m_body)
        return;
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(float(position.x() / simulationPointsPerUnit), float(position.y() / simulationPointsPerUnit));
    def.linearDamping = float(m_linearDamping);
    def.angularDamping = float(m_angularDamping);
    def.linearVelocity.Set(float(m_velocity.x() / simulationPointsPerUnit), float(m_velocity.y() / simulationPointsPerUnit));
    m_body = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(float(std::max(m_size.width(), 0.1) / 2 / simulationPointsPerUnit),
                 float(std::max(m_size.height(), 0.1) / 2 / simulationPointsPerUnit));
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = 1.0f;
    fixture.friction = float(m_friction);
    fixture.restitution = float(m_restitution);
    fixture.restitutionThreshold = restitutionThreshold;
    m_body->CreateFixture(&fixture);
}

} // namespace sui::platform
