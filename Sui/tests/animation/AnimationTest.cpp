// Animation curves with SwiftUI's parameters, and what animates when.
#include "Sui/colors/ColorSpaces.h"
#include "Sui/tests/SuiTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace sui;
using suitest::Harness;

TEST(Animation, TimingCurves)
{
    // Animation.default is ease-in-out over 0.35 s; the curves use the CSS/Core Animation control points.
    const Animation def = Animation::defaultAnimation();
    EXPECT_EQ(def, Animation::easeInOut(0.35));
    EXPECT_DOUBLE_EQ(def.progress(0), 0);
    EXPECT_NEAR(def.progress(0.175), 0.5, 1e-6);
    EXPECT_DOUBLE_EQ(def.progress(0.35), 1);
    EXPECT_TRUE(def.isFinished(0.35));

    struct Case {
        Animation animation;
        double at, expected;
    };
    const Case cases[] = {
        {Animation::linear(2), 0.5, 0.25},
        {Animation::easeIn(1), 0.5, 0.3153}, // cubic-bezier(0.42, 0, 1, 1) at x = 0.5
        {Animation::easeOut(1), 0.5, 0.6847}, // cubic-bezier(0, 0, 0.58, 1)
        {Animation::easeInOut(2), 0.5, 0.1291},
        {Animation::linear(1).delay(0.5), 0.75, 0.25},
        {Animation::linear(1).speed(2), 0.25, 0.5},
        // A speed set after a delay runs the delay faster too; a delay set after a speed is as long as it says.
        {Animation::linear(1).delay(2).speed(4), 0.625, 0.5},
        {Animation::linear(1).speed(4).delay(2), 2.125, 0.5},
        {Animation::linear(1).speed(4).delay(2), 0.625, 0},
        {Animation::linear(1).repeatForever(true), 1.25, 0.75}, // second run goes back
        {Animation::linear(1).repeatForever(false), 1.25, 0.25},
        {Animation::linear(1).repeatCount(2, false), 5, 1},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(c.animation.progress(c.at), c.expected, 1e-3) << c.at;
}

TEST(Animation, Springs)
{
    // spring(response: 0.55, dampingFraction: 0.825): under-damped, overshoots a little, settles.
    const Animation spring = Animation::spring();
    double peak = 0;
    for (double t = 0; t < 2; t += 0.01)
        peak = std::max(peak, spring.progress(t));
    EXPECT_GT(peak, 1.0);
    EXPECT_LT(peak, 1.02);
    EXPECT_NEAR(spring.progress(2.0), 1.0, 1e-3);
    EXPECT_FALSE(spring.isFinished(0.2));
    // A critically damped spring never overshoots.
    const Animation critical = Animation::spring(0.5, 1.0);
    for (double t = 0; t < 3; t += 0.01)
        EXPECT_LE(critical.progress(t), 1.0 + 1e-9);
    const Animation bouncy = Animation::interpolatingSpring(1, 170, 5);
    EXPECT_GT(bouncy.progress(0.25), 1.2);
}

TEST(Animation, DegenerateSpringsJumpInsteadOfProducingNaN)
{
    const Animation springs[] = {Animation::interpolatingSpring(0, 100, 10), Animation::interpolatingSpring(1, 0, 10),
                                 Animation::interpolatingSpring(-1, -5, 10), Animation::spring(0, 0.5)};
    for (const Animation &spring : springs) {
        for (double t : {0.0, 0.01, 0.5, 3.0}) {
            EXPECT_TRUE(std::isfinite(spring.progress(t))) << t;
            EXPECT_TRUE(std::isfinite(spring.baseDuration()));
        }
        EXPECT_EQ(spring.progress(0.01), 1.0);
        EXPECT_TRUE(spring.isFinished(0.01));
    }
    // Springs set from the playground's sliders at their ends: every instant is a number, and each one ends.
    const Animation extremes[] = {Animation::interpolatingSpring(1e-9, 6, 6),     Animation::interpolatingSpring(6, 1e-9, 6),
                                  Animation::interpolatingSpring(1e-300, 6, 6),   Animation::interpolatingSpring(6, 6, 0),
                                  Animation::interpolatingSpring(0.1, 1, 0.4, 6), Animation::spring(6, 0),
                                  Animation::interactiveSpring(0, 0, 0)};
    for (const Animation &spring : extremes) {
        const double end = spring.baseDuration();
        EXPECT_TRUE(std::isfinite(end));
        for (double t : {0.0, 0.001, 0.5, 3.0, end / 2})
            EXPECT_TRUE(std::isfinite(spring.progress(t))) << t;
        EXPECT_TRUE(spring.isFinished(end));
    }
    // A heavily damped spring creeps to its target but gets there: its slow root is not lost to rounding.
    EXPECT_NEAR(Animation::interpolatingSpring(1e-20, 6, 6).baseDuration(), std::log(1000.0) * 6 / 6, 1e-3);

    // No damping: it swings for ever around the target, finite at every instant.
    const Animation undamped = Animation::interpolatingSpring(1, 100, -3);
    for (double t = 0; t < 2; t += 0.1)
        EXPECT_TRUE(std::isfinite(undamped.progress(t)));
}

namespace {

struct Mover : CustomView {
    State<bool> flag{true};
    View body() const { return Color::red.frame({.width = flag() ? 50.0 : 100.0, .height = 10}).offset(flag() ? -100 : 100, 0); }
};

struct ImplicitMover : CustomView {
    State<bool> flag{true};
    State<bool> animate{false};
    View body() const
    {
        return Color::red.frame({.width = 20, .height = 10}).offset(flag() ? -100 : 100, 0).animation(Animation::linear(2), animate());
    }
};

Mover *moverOf(Harness &h) { return static_cast<Mover *>(h.graph.root()->instance()); }

} // namespace

TEST(Animation, WithAnimationInterpolatesAnimatableInputs)
{
    Harness h(Mover{});
    Node *offset = h.find("offset");
    EXPECT_EQ(offset->frame().width(), 50);
    withAnimation(Animation::linear(1), [&] { moverOf(h)->flag = false; });
    h.graph.flush();
    EXPECT_TRUE(h.graph.isAnimating());
    h.at(0.5);
    EXPECT_DOUBLE_EQ(h.find("frame")->frame().width(), 75);
    EXPECT_DOUBLE_EQ(h.find("frame")->frame().x(), 0);
    h.at(1.0);
    EXPECT_EQ(h.find("frame")->frame().width(), 100);
    EXPECT_EQ(h.find("frame")->frame().x(), 100);
    EXPECT_FALSE(h.graph.isAnimating()); // no frames tick once everything has arrived

    moverOf(h)->flag = true; // without a transaction the change is immediate
    h.graph.flush();
    EXPECT_FALSE(h.graph.isAnimating());
    EXPECT_EQ(h.find("frame")->frame().width(), 50);
}

// A colour changing under an animation passes through the colours between in linear sRGB, as SwiftUI's
// resolved colours do: half-way from red to blue is a light purple, not the darker mix of the encoded values.
TEST(Animation, ColoursMixInLinearLight)
{
    struct Tinted : CustomView {
        State<bool> blue{false};
        View body() const { return Rectangle().fill(blue() ? Color::blue : Color::red).frame({.width = 20, .height = 20}); }
    };
    Harness h(Tinted{}, Size(20, 20));
    withAnimation(Animation::linear(1), [&] { static_cast<Tinted *>(h.graph.root()->instance())->blue = true; });
    h.graph.flush();
    h.at(0.5);
    const QColor red = Color::red.resolve(ColorScheme::light), blue = Color::blue.resolve(ColorScheme::light);
    const auto mid = [](double a, double b) {
        return colorspace::encodeSRGB((colorspace::decodeSRGB(a) + colorspace::decodeSRGB(b)) / 2) * 255;
    };
    const QColor drawn = suitest::picture(h, Size(20, 20)).pixelColor(10, 10);
    EXPECT_NEAR(drawn.red(), mid(red.redF(), blue.redF()), 2);
    EXPECT_NEAR(drawn.green(), mid(red.greenF(), blue.greenF()), 2);
    EXPECT_NEAR(drawn.blue(), mid(red.blueF(), blue.blueF()), 2);
}

TEST(Animation, InterruptedAnimationsAddUp)
{
    Harness h(Mover{});
    withAnimation(Animation::linear(1), [&] { moverOf(h)->flag = false; });
    h.graph.flush();
    h.at(0.5);
    withAnimation(Animation::linear(1), [&] { moverOf(h)->flag = true; });
    h.graph.flush();
    // No jump: the second animation starts from where the first had got to.
    EXPECT_DOUBLE_EQ(h.find("frame")->frame().width(), 75);
    h.at(1.5);
    EXPECT_EQ(h.find("frame")->frame().width(), 50);
}

TEST(Animation, ImplicitAnimationTiedToValue)
{
    Harness h(ImplicitMover{});
    auto *view = static_cast<ImplicitMover *>(h.graph.root()->instance());
    view->flag = false; // value unchanged: no animation
    h.graph.flush();
    EXPECT_FALSE(h.graph.isAnimating());
    view->animate = true; // value changed in the same update as the flag: animated
    view->flag = true;
    h.graph.flush();
    EXPECT_TRUE(h.graph.isAnimating());
    h.at(1.0);
    EXPECT_DOUBLE_EQ(h.find("frame")->frame().x(), 0);
}

TEST(Animation, PositionChangesFromLayoutAnimate)
{
    struct Aligned : CustomView {
        State<bool> leading{false};
        View body() const
        {
            return VStack({.alignment = leading() ? HorizontalAlignment::leading : HorizontalAlignment::center},
                          {Color::red.frame({.width = 20, .height = 10}), Color::blue.frame({.width = 100, .height = 10})});
        }
    };
    Harness h(Aligned{});
    auto *view = static_cast<Aligned *>(h.graph.root()->instance());
    Node *small = h.find("frame");
    EXPECT_EQ(small->frame().x(), 40);
    withAnimation(Animation::linear(1), [&] { view->leading = true; });
    h.graph.flush();
    EXPECT_EQ(small->frame().x(), 0); // the layout is final at once
    h.at(0.25);
    EXPECT_NEAR(small->presentedFrame().x(), 30, 1e-6); // what is drawn moves there
    h.at(1);
    EXPECT_EQ(small->presentedFrame().x(), 0);
}

TEST(Animation, ContainersOfAnAnimatedChangeResizeOverIt)
{
    // The change is made in a view below the card: the card and the row beside the view that grew are not
    // evaluated again, yet they grow and move with the change's animation.
    struct Grower : CustomView {
        State<bool> tall{false};
        View body() const
        {
            return VStack({.spacing = 0},
                          {Color::red.frame({.width = 20, .height = 10}), If(tall(), Color::red.frame({.width = 20, .height = 100}))});
        }
    };
    Harness h(
        VStack({.spacing = 0}, {View(Grower{}), Color::blue.frame({.width = 20, .height = 10})}).padding(10).background(Color::green));
    auto *view = static_cast<Grower *>(h.find("VStack", 1)->parent()->instance());
    ASSERT_NE(view, nullptr);
    Node *card = h.find("background");
    Node *row = h.find("VStack")->children().back().get(); // the blue row under the view that grows
    const Rect cardBefore = card->frame();
    EXPECT_EQ(row->frame().y(), 10);
    withAnimation(Animation::linear(1), [&] { view->tall = true; });
    h.graph.flush();
    EXPECT_EQ(row->frame().y(), 110); // the layout is final at once
    h.at(0.5);
    EXPECT_NEAR(card->presentedFrame().height(), cardBefore.height() + 50, 1e-6);
    EXPECT_NEAR(card->presentedFrame().y(), cardBefore.y() - 25, 1e-6);
    EXPECT_NEAR(row->presentedFrame().y(), 60, 1e-6);
    h.at(1);
    EXPECT_EQ(card->presentedFrame(), card->frame());
    EXPECT_EQ(row->presentedFrame().y(), 110);
}
