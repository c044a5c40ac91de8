// The shape examples against the numbers of their descriptions: sizes from the layout, colours from pixels.
#include "ExampleHarness.h"

#include "Vivantry/examples/modifiers/EV_12_0_ViewContainerShape.h"

#include <gtest/gtest.h>

using namespace sui;

namespace vivantry {

namespace {

QColor lightShapeColour(const Color &c) { return c.resolve(ColorScheme::light); }
bool nearShapeColour(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) <= 4 && std::abs(a.green() - b.green()) <= 4 && std::abs(a.blue() - b.blue()) <= 4;
}

} // namespace

TEST(ShapeExamples, CircleTargetRings)
{
    ExampleHarness h("circle", Size(300, 200));
    const QImage image = h.picture(Size(300, 200));
    // Rings 10 points wide around a red centre 30 across: red, white, red, white, red from the middle out.
    const QColor expected[] = {lightShapeColour(Color::red), lightShapeColour(Color::white), lightShapeColour(Color::red),
                               lightShapeColour(Color::white), lightShapeColour(Color::red)};
    const int radii[] = {10, 20, 30, 40, 50};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(nearShapeColour(image.pixelColor(150 + radii[i], 100), expected[i])) << radii[i];
    // The shadow darkens just outside the outer ring only.
    EXPECT_LT(image.pixelColor(150 + 57, 100).red(), 250);
    EXPECT_EQ(image.pixelColor(150 + 75, 100), QColor(Qt::white));

    // In a card 80 high the two outer circles fit the height: the outer red ring is covered.
    ExampleHarness low("circle", Size(300, 80));
    const QImage small = low.picture(Size(300, 80));
    EXPECT_TRUE(nearShapeColour(small.pixelColor(150 + 38, 40), lightShapeColour(Color::white)));
    EXPECT_EQ(low.all("frame").front()->frame().size(), Size(110, 80));
}

TEST(ShapeExamples, OffsetShapes)
{
    struct Probe {
        const char *example;
        int dx, dy;
        Color color;
    };
    const Probe probes[] = {
        {"OffsetShape1", -30, 0, Color::red},     {"OffsetShape1", 30, 0, Color::green}, {"OffsetShape1", 0, 30, Color::blue},
        {"OffsetShape1", 0, 0, Color::blue}, // blue is in front
        {"OffsetShape2", -30, 0, Color::green},   {"OffsetShape2", -10, 0, Color::blue}, {"OffsetShape2", 15, 0, Color::blue},
        {"OffsetShape3", -30, -40, Color::green}, {"OffsetShape3", -15, 0, Color::blue}, {"OffsetShape3", -15, 15, Color::blue},
        {"OffsetShape3", -30, 15, Color::green},
    };
    for (const Probe &p : probes) {
        ExampleHarness h(p.example, Size(200, 200));
        const QImage image = h.picture(Size(200, 200));
        EXPECT_TRUE(nearShapeColour(image.pixelColor(100 + p.dx, 100 + p.dy), lightShapeColour(p.color)))
            << p.example << " " << p.dx << "," << p.dy;
    }
    // The moved shapes leave their frames where the stack put them, centred, 40 wide in a 100 x 100 frame.
    ExampleHarness h("OffsetShape3", Size(200, 200));
    EXPECT_EQ(h.all("ZStack").front()->frame(), Rect(30, 0, 40, 100));
    std::vector<Rect> shapeFrames;
    for (Node *frame : h.all("frame")) {
        if (frame->frame().width() == 40)
            shapeFrames.push_back(frame->frame());
    }
    EXPECT_EQ(shapeFrames, std::vector<Rect>(2, Rect(0, 0, 40, 100)));
    const QImage image = h.picture(Size(200, 200));
    EXPECT_EQ(image.pixelColor(100 + 10, 100 - 40), QColor(Qt::white)); // right of the shifted rectangle
}

TEST(ShapeExamples, SizesOfTheShapeRows)
{
    struct Case {
        const char *example;
        Size size;
    };
    // Two 100 x 50 frames and the default spacing; the transformed pairs sit in a fixed 300 x 100 frame.
    const Case cases[] = {{"TransformedShape1", Size(208, 50)},
                          {"ScaledShape4", Size(208, 50)},
                          {"TransformedShape2", Size(300, 100)},
                          {"TransformedShape3", Size(300, 100)},
                          {"OffsetShape1", Size(100, 100)}};
    for (const Case &c : cases) {
        ExampleHarness wide(c.example, Size(600, 400));
        EXPECT_EQ(wide.graph.root()->frame().size(), c.size) << c.example;
        ExampleHarness narrow(c.example, Size(150, 80));
        if (c.size == Size(300, 100)) {
            EXPECT_EQ(narrow.graph.root()->frame().size(), c.size) << c.example;
        }
    }
}

TEST(ShapeExamples, CapsuleAndRectangleWrapTheirPaddedText)
{
    ExampleHarness h("capsule", Size(600, 200));
    const auto texts = h.all("Text");
    const auto capsules = h.all("Capsule");
    ASSERT_EQ(texts.size(), 2u);
    ASSERT_EQ(capsules.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(capsules[i]->frame().width(), texts[i]->frame().width() + 40);
        EXPECT_EQ(capsules[i]->frame().height(), texts[i]->frame().height() + 40);
    }
    EXPECT_EQ(texts[0]->frame().height(), 28); // two lines of the subheadline style

    ExampleHarness r("rectangle", Size(600, 200));
    const Node *green = r.all("Rectangle").at(1);
    EXPECT_EQ(green->frame().size(), r.all("Text").front()->frame().size() + QSizeF(40, 40));
}

TEST(ShapeExamples, RotatedShapesKeepTheirAnchorAtTheTop)
{
    for (const char *name : {"RotatedShape1", "RotatedShape2"}) {
        ExampleHarness h(name, Size(300, 500));
        // The pair stays at the top of a tall card.
        EXPECT_EQ(h.all("ZStack").front()->frameInRoot().top(), 0) << name;
    }
    // Both examples draw their top shape identically: 60 degrees about the top-leading corner.
    ExampleHarness a("RotatedShape1", Size(300, 200)), b("RotatedShape2", Size(300, 200));
    const QImage ia = a.picture(Size(300, 200)), ib = b.picture(Size(300, 200));
    int differing = 0;
    for (int y = 0; y < 200; y += 2)
        for (int x = 0; x < 300; x += 2)
            if ((ia.pixelColor(x, y) == lightShapeColour(Color::blue)) != (ib.pixelColor(x, y) == lightShapeColour(Color::red)))
                ++differing;
    EXPECT_LT(differing, 20);
}

TEST(ShapeExamples, ModifiedContentBadges)
{
    EXPECT_TRUE(isTemplateImage(namedImage(*exampleServices(), QStringLiteral("flame.fill")))); // a symbol: drawn in the badge's white
    ExampleHarness h("ModifiedContent1", Size(120, 200));
    // The two texts keep their ideal width even when the card is too narrow.
    ExampleHarness wide("ModifiedContent1", Size(800, 200));
    EXPECT_EQ(h.all("Text").front()->frame().width(), wide.all("Text").front()->frame().width());
    // Every badge of the three is its item plus 10 points on each side.
    int badges = 0;
    for (Node *padding : wide.all("padding")) {
        if (padding->frame().width() < 200) {
            ++badges;
            EXPECT_EQ(padding->frame().width(), padding->child(0)->frame().width() + 20);
        }
    }
    EXPECT_EQ(badges, 3);

    ExampleHarness full("ModifiedContent3", Size(700, 200));
    EXPECT_EQ(full.graph.root()->frame().width(), 700); // the card's full width, the stack centred in it
    const Rect stack = full.all("HStack").front()->frameInRoot();
    EXPECT_NEAR(stack.center().x(), 350, 0.5);
}

TEST(ContainerShapeExamples, TheInflatedRectangleAndItsInset)
{
    const struct {
        const char *what;
        Path path;
        std::vector<std::pair<Point, bool>> contains;
    } cases[] = {
        // Each edge's middle lies half the distance outside it; near the corners the edges meet the box.
        {"distance 20 in 300 x 300",
         InflatedRectangle{20}.path(Rect(0, 0, 300, 300)),
         {{Point(150, -9), true}, {Point(150, -11), false}, {Point(309, 150), true}, {Point(-1, 5), false}}},
        // An inset past the distance draws straight edges, and the figure starts at the axes, not the rectangle.
        {"inset 30 of distance 20",
         InflatedRectangle{20}.inset(30).path(Rect(0, 0, 100, 100)),
         {{Point(1, 35), true}, {Point(69, 35), true}, {Point(71, 35), false}, {Point(35, -1), false}}},
        // Outset by 20: 20 points larger all round, its curves at distance 40.
        {"outset 20 of distance 20",
         InflatedRectangle{20}.inset(-20).path(Rect(20, 20, 300, 300)),
         {{Point(170, -19), true}, {Point(170, -21), false}}},
    };
    for (const auto &c : cases)
        for (const auto &[point, inside] : c.contains)
            EXPECT_EQ(c.path.contains(point), inside) << c.what << " at " << point.x() << "," << point.y();
}

TEST(ContainerShapeExamples, TheGreyShapeFollowsTheContainerAndTheSlider)
{
    for (const char *id : {"EV_12_0_ViewContainerShape_a", "EV_12_0_ViewContainerShape_b"}) {
        ExampleHarness h(id, Size(600, 480));
        Rect container;
        for (const Node *frame : h.all("frame"))
            if (frame->frame().size() == Size(300, 300))
                container = ExampleHarness::presentedInRoot(frame);
        ASSERT_EQ(container.size(), Size(300, 300)) << id;
        const bool inflated = QLatin1String(id).endsWith(QLatin1String("_b"));
        const int midX = int(container.center().x());
        QImage image = h.picture(Size(600, 480));
        // Grey 20 points inside the container; the blue outline bulges 10 points out at an edge's middle only
        // for the inflated rectangle.
        EXPECT_TRUE(nearShapeColour(image.pixelColor(midX, int(container.top()) + 22), lightShapeColour(Color::gray))) << id;
        EXPECT_FALSE(nearShapeColour(image.pixelColor(midX, int(container.top()) + 18), lightShapeColour(Color::gray))) << id;
        const QColor outside = image.pixelColor(midX, int(container.top()) - 10);
        EXPECT_EQ(outside.blue() > 200 && outside.red() < 100, inflated) << id;
        // The slider to its lower end: the grey shape reaches 100 points past the container.
        const QRectF slider = h.graph.input().tapTargets().at(0).area.boundingRect();
        h.drag(slider.center(), QPointF(slider.left() - 20, slider.center().y()));
        image = h.picture(Size(600, 480));
        EXPECT_TRUE(nearShapeColour(image.pixelColor(midX, int(container.top()) - 60), lightShapeColour(Color::gray))) << id;
    }
}

TEST(ShapeRoleExample, RowsOfFillStrokeAndSeparatorCircles)
{
    ExampleHarness h("EV_12_0_Shape_role", Size(600, 220));
    std::vector<Rect> rows;
    for (const Node *frame : h.all("frame"))
        if (frame->frame().width() == 350)
            rows.push_back(ExampleHarness::presentedInRoot(frame->parent()->parent()));
    ASSERT_EQ(rows.size(), 2u);
    for (const Rect &row : rows)
        EXPECT_EQ(row.size(), Size(370, 70));
    // On the plain background the separator circle is the separator colour over the tile's gradient: much
    // lighter-handed than the fill circle beside it, which is the label colour.
    const QImage image = h.picture(Size(600, 220));
    const std::vector<Node *> tiles = h.all("ZStack");
    ASSERT_GE(tiles.size(), 3u);
    const QColor stroke = image.pixelColor(ExampleHarness::presentedInRoot(tiles[0]).center().toPoint());
    const QColor separator = image.pixelColor(ExampleHarness::presentedInRoot(tiles[2]).center().toPoint());
    EXPECT_LT(stroke.value(), 60);
    EXPECT_GT(separator.value(), 120);
}

} // namespace vivantry
