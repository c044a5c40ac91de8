// The sprite scene's simulation: fixed steps on the clock, bounces, gravity and damping.
#include "Sui/platform/SpriteScene.h"

#include "Sui/environment/PlatformServices.h"
#include "Sui/environment/Environment.h"
#include "Sui/state/EvaluationContext.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace sui;
using namespace sui::platform;

namespace {

SpriteNode square(QPointF position, QPointF velocity, double restitution)
{
    SpriteNode node = SpriteNode::colored(Qt::red, QSizeF(20, 20));
    node.position = position;
    node.physicsBody = PhysicsBody::rectangle(QSizeF(20, 20));
    node.physicsBody->setVelocity(velocity);
    node.physicsBody->setRestitution(restitution);
    node.physicsBody->setFriction(0);
    node.physicsBody->setLinearDamping(0);
    node.physicsBody->setAngularDamping(0);
    return node;
}

struct Box : SpriteScene {
    Box() : SpriteScene(QSizeF(300, 300))
    {
        setEdgeLoop(frame());
        setGravity(QPointF(0, 0));
    }
};

} // namespace

TEST(SpriteScene, StepsAreFixedAndFollowTheClock)
{
    Box a, b;
    a.addChild(square(QPointF(150, 150), QPointF(60, 0), 1));
    b.addChild(square(QPointF(150, 150), QPointF(60, 0), 1));
    a.advance(0);
    b.advance(0);
    // The same end time reached in different frame sizes gives the same place.
    for (double t = 0.013; t < 0.5; t += 0.013)
        a.advance(t);
    a.advance(0.5);
    b.advance(0.5);
    EXPECT_EQ(a.children()[0]->position, b.children()[0]->position);
    EXPECT_NEAR(a.children()[0]->position.x(), 150 + 60 * 0.5, 0.6);
    EXPECT_NEAR(a.simulatedTime(), 0.5, 1.0 / 60);
    // A clock running backwards, not a number or far ahead never hangs or breaks the scene.
    a.advance(0.1);
    a.advance(NAN);
    a.advance(1e12);
    EXPECT_TRUE(std::isfinite(a.children()[0]->position.x()));
}

TEST(SpriteScene, BouncesStayInsideTheEdgeLoopAndGravityPullsDown)
{
    struct Case {
        double restitution;
        QPointF gravity;
        bool keepsSpeed;
    };
    const Case cases[] = {{1, QPointF(0, 0), true}, {0, QPointF(0, -9.8), false}};
    for (const Case &c : cases) {
        Box box;
        box.addChild(square(QPointF(280, 150), QPointF(150, 0), c.restitution));
        box.setGravity(c.gravity);
        box.advance(0);
        box.advance(3);
        const SpriteNode &node = *box.children()[0];
        EXPECT_TRUE(QRectF(0, 0, 300, 300).contains(node.position)) << c.restitution;
        const double speed = std::hypot(node.physicsBody->velocity().x(), node.physicsBody->velocity().y());
        if (c.keepsSpeed)
            EXPECT_NEAR(speed, 150, 2);
        else
            EXPECT_NEAR(node.position.y(), 10, 1.5); // resting on the floor, half its height up
    }
}

// Scenes made for a host with a sprite seed draw the same numbers; a host beside it with another seed draws
// others.
TEST(SpriteScene, SeededScenesDrawTheSameNumbers)
{
    const auto environmentSeeded = [](std::uint32_t seed) {
        auto services = std::make_shared<PlatformServices>();
        services->spriteSeed = seed;
        EnvironmentValues environment;
        environment.set(env::platformServices, std::shared_ptr<const PlatformServices>(services));
        return environment;
    };
    const EnvironmentValues seeded = environmentSeeded(42), otherwise = environmentSeeded(43);
    const auto made = [](const EnvironmentValues &environment) {
        const EvaluationScope scope(&EvaluationContext::environment, &environment);
        return std::make_unique<SpriteScene>();
    };
    const std::unique_ptr<SpriteScene> first = made(seeded), second = made(seeded), other = made(otherwise);
    SpriteScene &a = *first, &b = *second;
    int differs = 0;
    for (int i = 0; i < 10; ++i) {
        differs += other->randomInt(-200, 200) != a.randomInt(-200, 200);
        b.randomInt(-200, 200);
    }
    EXPECT_GT(differs, 5);
    for (int i = 0; i < 10; ++i) {
        const int x = a.randomInt(-200, 200);
        EXPECT_EQ(x, b.randomInt(-200, 200));
        EXPECT_GE(x, -200);
        EXPECT_LE(x, 200);
    }
    EXPECT_EQ(a.randomInt(5, 5), 5);
}
