// The animation and transition playgrounds: their placeholders and labels, and their figures sampled on the
// clock after a press of their button.
#include "ExampleHarness.h"
#include "PageSizes.h"

#include "Trestle/AssetCatalog.h"
#include "Trestle/AssetNames.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace sui;

namespace vivantry {

namespace {

void press(ExampleHarness &h, const char *kind)
{
    h.graph.render();
    h.click(inRoot(h.all(kind).front()).center());
}

bool drawsText(ExampleHarness &h, const QString &text)
{
    for (const DisplayItem &item : h.graph.render().items)
        if (item.kind == DisplayItem::Kind::text && item.textLayout->text() == text)
            return true;
    return false;
}

// The width of the purple drawn in the picture below the snippet, whose code has purple words (the transition
// playground's scaled shape).
int purpleWidth(ExampleHarness &h)
{
    const QImage picture = h.picture(Size(600, 900));
    int left = picture.width(), right = -1;
    for (int y = int(inRoot(h.all("vivantry::SUITextView").front()).bottom()); y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.red() > 140 && c.green() < 120 && c.blue() > 180) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    return right < left ? 0 : right - left + 1;
}

} // namespace

// The interpolating spring's sliders and snippet at first, then the figures' rise after "Animate".
TEST(MotionPlaygrounds, AnimationPlaygroundLabelsAndRise)
{
    ExampleHarness h("animations1", Size(600, 900));
    EXPECT_TRUE(h.snippet().contains("interpolatingSpring(mass: 0.10, stiffness: 1.00, damping: 0.40, initialVelocity: 0.80)"));
    for (const char *label : {"mass (0.10)", "stiffness (1.00)", "damping (0.40)", "initialVelocity (0.80)"})
        EXPECT_TRUE(drawsText(h, QString::fromUtf8(label))) << label;

    Node *yellow = h.all("offset").front();
    const auto rise = [&] { return inRoot(yellow).top() - inRoot(yellow->child(0)).top(); };
    EXPECT_EQ(rise(), 0);
    press(h, "Button");
    h.at(0.001);
    EXPECT_LT(rise(), 1);
    h.at(30);
    EXPECT_NEAR(rise(), 60, 0.5);
    press(h, "Button");
    h.at(60);
    EXPECT_NEAR(rise(), 0, 0.5);
}

// At its page's marker the stage gets the height left after the snippet and the form (the stack's trailing
// spacer takes half of what is over): enough that the figures stand between the code and the picker, at rest
// and risen.
TEST(MotionPlaygrounds, TheAnimationStageHasRoomAtItsMarker)
{
    const QSet<PageSize> sizes = shownSizes(pageSizesIn(QStringLiteral(QUILLMARK_SOURCE_DIR "/DOCS-src")), QStringLiteral("animations1"));
    ASSERT_FALSE(sizes.isEmpty());
    for (const auto &[width, height] : sizes) {
        ExampleHarness h("animations1", Size(width, height));
        const double code = inRoot(h.all("vivantry::SUITextView").front()).bottom();
        const double picker = inRoot(h.all("Picker").front()).top();
        const auto between = [&](const char *when) {
            for (Node *figure : h.all("RoundedRectangle")) {
                const Rect at = inRoot(figure);
                if (at.size() != Size(60, 50))
                    continue;
                EXPECT_GE(at.top(), code) << when;
                EXPECT_LE(at.bottom(), picker) << when;
            }
        };
        between("at rest");
        press(h, "Button");
        h.at(30);
        between("risen");
    }
}

// At its page's marker the stage of every transition is tall enough that the shape stands above the
// button rather than behind it.
TEST(MotionPlaygrounds, TheTransitionShapeStandsClearOfItsButton)
{
    const QSet<PageSize> sizes = shownSizes(pageSizesIn(QStringLiteral(QUILLMARK_SOURCE_DIR "/DOCS-src")), QStringLiteral("transitions1"));
    ASSERT_FALSE(sizes.isEmpty());
    for (const auto &[width, height] : sizes)
        for (int kind = 0; kind < 8; ++kind) {
            ExampleHarness h("transitions1", Size(width, height));
            ASSERT_TRUE(h.chooseInPicker(kind));
            h.graph.render();
            for (Node *shape : h.all("RoundedRectangle")) {
                if (inRoot(shape).size() == Size(60, 50)) {
                    EXPECT_LE(inRoot(shape).bottom(), inRoot(h.all("Button").front()).top()) << "kind " << kind << " at " << height;
                }
            }
        }
}

// Springs with a mass or stiffness of 0 from the sliders keep every figure at a finite place.
TEST(MotionPlaygrounds, DegenerateSpringsStayFinite)
{
    ExampleHarness h("animations1", Size(600, 900));
    const std::vector<Node *> sliders = h.all("Slider");
    ASSERT_EQ(sliders.size(), 4u);
    for (int i : {0, 1}) { // mass, then stiffness, to their lower end
        const Rect s = inRoot(sliders[std::size_t(i)]);
        h.drag(Point(s.right() - 5, s.center().y()), Point(s.left() - 100, s.center().y()));
    }
    EXPECT_TRUE(h.snippet().contains("mass: 0.00, stiffness: 0.00"));
    press(h, "Button");
    Node *yellow = h.all("offset").front();
    for (double t : {0.01, 0.5, 2.0, 10.0}) {
        h.at(t);
        const Rect r = inRoot(yellow->child(0));
        EXPECT_TRUE(std::isfinite(r.top()) && std::isfinite(r.left())) << t;
    }
}

// The scale transition's placeholders, and an insertion sampled at its start, middle and end.
TEST(MotionPlaygrounds, ScaleTransitionInsertion)
{
    ExampleHarness h("transitions1", Size(600, 900));
    EXPECT_TRUE(h.snippet().contains("easeInOut(duration: 1.00)"));
    EXPECT_TRUE(h.snippet().contains(".scale(scale: 0.00, anchor: UnitPoint(x: 0.50, y: 0.50))"));
    const int full = purpleWidth(h);
    EXPECT_NEAR(full, 60, 2);

    press(h, "Button"); // Remove
    h.at(2);
    EXPECT_EQ(purpleWidth(h), 0);
    press(h, "Button"); // Insert
    const double start = h.now();
    h.at(start + 0.001);
    EXPECT_LE(purpleWidth(h), 2);
    h.at(start + 0.5); // easeInOut halfway
    EXPECT_NEAR(purpleWidth(h), 30, 3);
    h.at(start + 1.5);
    EXPECT_EQ(purpleWidth(h), full);
}

// Matching on with the rectangle as source: the circle takes the rectangle's 50 x 50 frame.
TEST(MotionPlaygrounds, MatchedCircleTakesTheRectanglesFrame)
{
    ExampleHarness h("EV_10_15_MatchedGeometryEffect2", Size(600, 900));
    EXPECT_TRUE(h.snippet().contains("\"dont_match_me\""));
    const Node *circle = h.all("Circle").front();
    const Node *rectangle = h.all("Rectangle").front();
    EXPECT_EQ(inRoot(circle).size(), Size(100, 100));

    press(h, "Toggle"); // Matched
    h.at(1);
    EXPECT_TRUE(h.snippet().contains("\"group1\""));
    EXPECT_EQ(inRoot(h.all("Circle").front()), inRoot(rectangle));
    EXPECT_EQ(inRoot(rectangle).size(), Size(50, 50));
}

// At its page's width the code keeps its height whichever identifier the placeholders name, so the controls
// below it stay under the pointer when "Matched" is switched.
TEST(MotionPlaygrounds, MatchedToggleLeavesTheControlsInPlace)
{
    ExampleHarness h("EV_10_15_MatchedGeometryEffect2", Size(815, 476));
    h.graph.render();
    const Rect before = inRoot(h.all("Toggle").front());
    press(h, "Toggle"); // Matched
    h.at(1);
    h.graph.render();
    EXPECT_EQ(inRoot(h.all("Toggle").front()), before);
}

// "Change Circle" swaps the small green circle left of the bar for the large blue one right of it, and back.
TEST(MotionPlaygrounds, ChangeCircleSwapsTheCircles)
{
    ExampleHarness h("EV_10_15_MatchedGeometryEffect1", Size(600, 1200));
    const auto bar = [&h] { return inRoot(h.all("Rectangle").front()); };
    ASSERT_EQ(h.all("Circle").size(), 1u);
    EXPECT_LT(inRoot(h.all("Circle").front()).right(), bar().left());

    press(h, "Button"); // Change Circle
    h.wait(2.5);
    ASSERT_EQ(h.all("Circle").size(), 1u);
    const Rect blue = inRoot(h.all("Circle").front());
    EXPECT_EQ(blue.size(), Size(100, 100));
    EXPECT_GT(blue.left(), bar().right());

    press(h, "Button");
    h.wait(2.5);
    ASSERT_EQ(h.all("Circle").size(), 1u);
    EXPECT_EQ(inRoot(h.all("Circle").front()).size(), Size(50, 50));
}

// The 3D rotation's placeholders at first.
TEST(MotionPlaygrounds, RotationPlaceholders)
{
    ExampleHarness h("view-rotation-and-transform2", Size(600, 900));
    for (const char *text :
         {".degrees(0.00)", "axis: (x: -1.50, y: -1.00, z: -0.50)", "anchor: .center", "anchorZ: -60.00", "perspective: -0.50"})
        EXPECT_TRUE(h.snippet().contains(QString::fromUtf8(text))) << text;
}

// A snippet panel is one block of the code colour: beside the ends of its lines too, down its whole height.
TEST(MotionPlaygrounds, SnippetPanelIsOneBlockOfCodeColour)
{
    const QColor code = trestle::AssetCatalog::color(trestle::codeBackgroundName)->resolved(false);
    for (const char *id : {"animations1", "transitions1"}) {
        ExampleHarness h(id, Size(600, 900));
        h.graph.render();
        const Rect panel = inRoot(h.all("vivantry::SUITextView").front());
        const QImage picture = h.picture(Size(600, 900));
        for (double y = panel.top() + 1; y < panel.bottom() - 1; y += 3)
            EXPECT_EQ(picture.pixelColor(int(panel.right()) - 2, int(y)), code) << id << " at " << y;
    }
}

} // namespace vivantry
