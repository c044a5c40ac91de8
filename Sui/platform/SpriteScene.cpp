#include "Sui/platform/SpriteScene.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace sui::platform {

namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

b2Vec2 simulationGravity(QPointF metersPerSecondSquared)
{
    const double scale = pointsPerMeter / simulationPointsPerUnit;
    return b2Vec2(float(metersPerSecondSquared.x() * scale), float(metersPerSecondSquared.y() * scale));
}

std::optional<std::uint32_t> &initialSeed()
{
    static std::optional<std::uint32_t> seed;
    return seed;
}

} // namespace

SpriteScene::SpriteScene(QSizeF size)
    : m_size(size), m_world(std::make_unique<b2World>(simulationGravity(m_gravity))),
      m_random(initialSeed() ? *initialSeed() : std::random_device{}())
{
}

void SpriteScene::setInitialSeed(std::optional<std::uint32_t> seed) { initialSeed() = seed; }

SpriteScene::~SpriteScene() = default;

void SpriteScene::setSize(QSizeF size)
{
    if (std::isfinite(size.width()) && std::isfinite(size.height()) && size.width() > 0 && size.height() > 0)
        m_size = size;
}

SpriteNode &SpriteScene::addChild(SpriteNode node)
{
    m_children.push_back(std::make_unique<SpriteNode>(std::move(node)));
    SpriteNode &added = *m_children.back();
    if (added.physicsBody)
        added.physicsBody->attach(*m_world, added.position);
    return added;
}

void SpriteScene::setGravity(QPointF metersPerSecondSquared)
{
    if (!std::isfinite(metersPerSecondSquared.x()) || !std::isfinite(metersPerSecondSquared.y()))
        return;
    m_gravity = metersPerSecondSquared;
    m_world->SetGravity(simulationGravity(m_gravity));
    for (const auto &child : m_children)
        if (child->physicsBody && child->physicsBody->body())
            child->physicsBody->body()->SetAwake(true);
}

void SpriteScene::setEdgeLoop(const QRectF &rect)
{
    if (m_edge)
        m_world->DestroyBody(m_edge);
    b2BodyDef def;
    m_edge = m_world->CreateBody(&def);
    const double s = simulationPointsPerUnit;
    // Chains collide on the right of each edge only: going round clockwise (y up) keeps sprites inside.
    const b2Vec2 corners[4] = {b2Vec2(float(rect.left() / s), float(rect.top() / s)),
                               b2Vec2(float(rect.left() / s), float(rect.bottom() / s)),
                               b2Vec2(float(rect.right() / s), float(rect.bottom() / s)),
                               b2Vec2(float(rect.right() / s), float(rect.top() / s))};
    b2ChainShape loop;
    loop.CreateLoop(corners, 4);
    b2FixtureDef fixture;
    fixture.shape = &loop;
    fixture.friction = 0.2f;
    fixture.restitution = 0.2f;
    m_edge->CreateFixture(&fixture);
}

int SpriteScene::randomInt(int lowest, int highest)
{
    if (highest < lowest)
        std::swap(lowest, highest);
    return std::uniform_int_distribution<int>(lowest, highest)(m_random);
}

void SpriteScene::advance(double seconds)
{
    const int steps = m_steps.advance(seconds, [this](double from, double to) {
        m_world->Step(float(to - from), velocityIterations, positionIterations);
    });
    if (steps > 0)
        syncNodes();
}

void SpriteScene::syncNodes()
{
    for (const auto &child : m_children) {
        if (!child->physicsBody || !child->physicsBody->body())
            continue;
        const b2Body *body = child->physicsBody->body();
        child->position = QPointF(body->GetPosition().x * simulationPointsPerUnit,
                                  body->GetPosition().y * simulationPointsPerUnit);
        child->zRotation = body->GetAngle();
    }
}

} // namespace sui::platform
