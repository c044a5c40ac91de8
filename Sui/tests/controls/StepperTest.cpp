#include "Sui/tests/SuiTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace sui;

namespace {

// The arrows of the first stepper: up in the top half, down in the bottom half.
Point arrow(suitest::Harness &h, bool up)
{
    const Rect f = h.frameInRoot("Stepper");
    return Point(f.right() - 6.5, f.center().y() + (up ? -6 : 6));
}

} // namespace

TEST(Stepper, ArrowsAreThirteenByTwentyThreeAfterTheLabel)
{
    State<double> v(1);
    suitest::Harness bare(Stepper(View(), {.value = v.binding()}));
    EXPECT_EQ(bare.frameInRoot("Stepper").size(), Size(13, 23));
    suitest::Harness labelled(Stepper(QStringLiteral("25.0"), {.value = v.binding()}));
    const Rect text = labelled.frameInRoot("Text");
    EXPECT_DOUBLE_EQ(labelled.frameInRoot("Stepper").width(), text.width() + 8 + 13);
}

TEST(Stepper, PressStepsAtOnceAndNeverPassesTheBounds)
{
    struct Case {
        double initial;
        double step;
        std::optional<ClosedRange> bounds;
        bool up;
        double expected;
    };
    const std::vector<Case> cases = {
        {25, 0.5, ClosedRange{0, 50}, true, 25.5},
        {25, 0.5, ClosedRange{0, 50}, false, 24.5},
        {50, 0.5, ClosedRange{0, 50}, true, 50},
        {0, 0.5, ClosedRange{0, 50}, false, 0},
        {49.8, 0.5, ClosedRange{0, 50}, true, 50}, // a step that would pass the bound stops at it
        {3, 1, std::nullopt, false, 2},
        {3, std::numeric_limits<double>::infinity(), ClosedRange{0, 50}, true, 3},
    };
    for (const Case &c : cases) {
        State<double> v(c.initial);
        std::vector<bool> editing;
        suitest::Harness h(Stepper(
            View(), {.value = v.binding(), .in = c.bounds, .step = c.step, .onEditingChanged = [&](bool e) { editing.push_back(e); }}));
        h.graph.render();
        ASSERT_TRUE(h.graph.input().press(arrow(h, c.up)));
        EXPECT_DOUBLE_EQ(v(), c.expected) << c.initial << (c.up ? " up" : " down");
        h.graph.render();
        ASSERT_TRUE(h.graph.input().release(arrow(h, c.up)));
        EXPECT_EQ(editing, (std::vector<bool>{true, false}));
    }
}

TEST(Stepper, CallsIncrementAndDecrementWithoutAValue)
{
    int count = 0;
    suitest::Harness h(Stepper(QStringLiteral("Count"), {.onIncrement = [&] { ++count; }, .onDecrement = [&] { --count; }}));
    h.graph.render();
    for (bool up : {true, true, false, true}) {
        h.graph.input().press(arrow(h, up));
        h.graph.input().release(arrow(h, up));
        h.graph.render();
    }
    EXPECT_EQ(count, 2);
}

// Held down, an arrow steps on the press, then from half a second on ten times a second, only while the
// pointer stays on it, and not after the release.
TEST(Stepper, HeldArrowRepeatsAfterHalfASecondTenTimesASecond)
{
    struct Sample {
        double at;
        double value;
    };
    State<double> v(0);
    std::vector<bool> editing;
    suitest::Harness h(Stepper(View(), {.value = v.binding(), .onEditingChanged = [&](bool e) { editing.push_back(e); }}));
    h.graph.render();
    const Point up = arrow(h, true);
    ASSERT_TRUE(h.graph.input().press(up));
    for (const Sample &s : {Sample{0.4, 1}, Sample{0.5, 2}, Sample{0.55, 2}, Sample{1, 7}, Sample{2, 17}}) {
        h.at(s.at);
        EXPECT_DOUBLE_EQ(v(), s.value) << "held " << s.at << " s";
    }
    // Off the arrow the repeats pause; back on it they go on at the same beat.
    h.graph.input().drag(Point(up.x() + 40, up.y()));
    h.at(2.5);
    EXPECT_DOUBLE_EQ(v(), 17);
    h.graph.input().drag(up);
    h.at(2.6);
    EXPECT_DOUBLE_EQ(v(), 18);
    EXPECT_EQ(editing, std::vector<bool>{true});
    h.graph.input().release(up);
    h.at(4);
    EXPECT_DOUBLE_EQ(v(), 18);
    EXPECT_EQ(editing, (std::vector<bool>{true, false}));

    // The down arrow counts down the same way and stops at the bound.
    State<double> bounded(1);
    suitest::Harness b(Stepper(View(), {.value = bounded.binding(), .in = ClosedRange{0, 10}, .step = 0.25}));
    b.graph.render();
    b.graph.input().press(arrow(b, false));
    b.at(0.6);
    EXPECT_DOUBLE_EQ(bounded(), 0.25);
    b.at(2);
    EXPECT_DOUBLE_EQ(bounded(), 0);
    b.graph.input().release(arrow(b, false));
}
