// The gesture examples against their descriptions: gesture state while a drag lasts and how it returns,
// swipes, the turning arrow, the long press before a drag, double clicks with modifier keys, taps, long
// presses, which read-outs each gesture mask lets change, the mapped drag's log, the named coordinate
// space, and the playgrounds whose points and guides are dragged.
#include "ExampleHarness.h"
#include "Vivantry/examples/gestures/GestureExamples.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>
#include <QTextEdit>

#include <array>
#include <cmath>
#include <map>
#include <optional>

using namespace sui;

namespace vivantry {

namespace {

QPointF gestureCentreOf(ExampleHarness &h, const char *name, int index = 0)
{
    h.graph.render();
    return ExampleHarness::presentedInRoot(h.all(name).at(std::size_t(index))).center();
}

} // namespace

TEST(GestureExamples, GestureStateFollowsTheDragAndReturns)
{
    struct Case {
        const char *id;
        const char *idle;
        double move; // to the right, then released
        bool animatesBack; // still on its way 0.1 s after the release
    };
    const Case cases[] = {
        {"GestureState4", "not dragging", 60, true}, {"GestureState4", "not dragging", 50, false},
        {"GestureState5", "no dragging", 30, true},  {"GestureState6", "(0.0, 0.0)", 60, false},
        {"GestureState7", "(0.0, 0.0)", 60, true},   {"GestureState7", "(0.0, 0.0)", -50.5, true},
        {"GestureState7", "(0.0, 0.0)", 40, false},  {"GestureState8", "no dragging", 60, true},
    };
    for (const Case &c : cases) {
        ExampleHarness h(c.id, Size(600, 300));
        EXPECT_EQ(h.texts().value(0), c.idle) << c.id;
        const QPointF start = gestureCentreOf(h, "Circle");
        h.press(start);
        h.move(start + QPointF(5, 0)); // not yet a drag
        h.update();
        EXPECT_EQ(h.texts().value(0), c.idle) << c.id;
        h.move(start + QPointF(c.move, 0));
        h.update();
        EXPECT_EQ(h.texts().value(0), "(" + QString::number(c.move, 'f', 1) + ", 0.0)") << c.id;
        EXPECT_NEAR(gestureCentreOf(h, "Circle").x() - start.x(), c.move, 0.5) << c.id;
        h.release(start + QPointF(c.move, 0));
        h.wait(0.1);
        EXPECT_EQ(h.texts().value(0), c.idle) << c.id;
        EXPECT_EQ(std::abs(gestureCentreOf(h, "Circle").x() - start.x()) > 1, c.animatesBack) << c.id << " " << c.move;
        h.wait(3);
        EXPECT_NEAR(gestureCentreOf(h, "Circle").x(), start.x(), 0.5) << c.id;
    }
}

TEST(GestureExamples, DragActionsSwipeAndTurn)
{
    struct Swipe {
        QPointF by;
        const char *text;
    };
    for (const Swipe &s : {Swipe{{40, 0}, "Swiped Right"}, Swipe{{-40, 0}, "Swiped Left"}, Swipe{{0, 30}, "Swiped Left"},
                           Swipe{{5, 0}, "Swipe Horizontally Over Me"}}) {
        ExampleHarness h("gesture-onEnded", Size(600, 240));
        const QPointF p = gestureCentreOf(h, "gesture");
        h.drag(p, p + s.by);
        EXPECT_EQ(h.texts().value(0), s.text) << s.by.x() << "," << s.by.y();
    }

    struct Turn {
        QPointF by;
        double radians;
    };
    for (const Turn &t : {Turn{{0, 40}, std::atan(40 / 0.0001) - M_PI}, Turn{{40, 0}, -M_PI}, Turn{{-40, 0}, 0}, Turn{{0, 0}, -M_PI}}) {
        ExampleHarness h("gesture-onChanged", Size(600, 240));
        auto &example = h.example<SV_Gesture_onChanged>();
        const QPointF p = gestureCentreOf(h, "gesture");
        h.press(p);
        h.move(p + t.by);
        h.update();
        EXPECT_NEAR(example.angle().radians, t.radians, 1e-9) << t.by.x() << "," << t.by.y();
        h.release(p + t.by);
        h.update();
        EXPECT_EQ(example.angle().radians, 0);
        EXPECT_EQ(example.offset(), Size(0, 0));
    }
}

TEST(GestureExamples, LongPressBeforeDragAndDoubleClicksWithKeys)
{
    // Released before half a second: the picture grew while pressed and never moved.
    ExampleHarness h("gesture-sequenced", Size(600, 300));
    const QPointF p = gestureCentreOf(h, "Image");
    h.press(p);
    h.wait(0.3);
    h.move(p + QPointF(40, 0)); // too far for the long press: it fails and nothing follows
    h.release(p + QPointF(40, 0));
    h.wait(2);
    EXPECT_NEAR(gestureCentreOf(h, "Image").x(), p.x(), 0.5);
    // Held for half a second, then dragged: the picture follows.
    h.press(p);
    h.wait(0.6);
    h.move(p + QPointF(40, 0));
    h.wait(2);
    EXPECT_NEAR(gestureCentreOf(h, "Image").x(), p.x() + 40, 0.5);
    h.release(p + QPointF(40, 0));
    h.wait(2);
    EXPECT_NEAR(gestureCentreOf(h, "Image").x(), p.x(), 0.5);

    // Each line of the card names the keys to hold on this keyboard and the colour a double click with them
    // gives; a line without keys is the plain double click.
    const QMap<QString, Qt::KeyboardModifier> keyNames = {
        {"CTRL", Qt::ControlModifier}, {"ALT", Qt::AltModifier}, {"META", Qt::MetaModifier}, {"SHIFT", Qt::ShiftModifier}};
    const std::map<QString, Color> colours = {{"Blue", Color::blue}, {"Green", Color::green}, {"Yellow", Color::yellow}};
    static const QRegularExpression line(QStringLiteral("^Double Click((?: \\+ [A-Z]+)*) ⟶ (\\w+)$"));
    bool plain = false;
    for (const QString &text : ExampleHarness("gesture-modifiers", Size(600, 240)).texts()) {
        if (!text.startsWith(QStringLiteral("Double Click")))
            continue;
        const QRegularExpressionMatch match = line.match(text);
        ASSERT_TRUE(match.hasMatch()) << text.toStdString();
        plain = plain || match.captured(1).isEmpty();
        Qt::KeyboardModifiers held;
        for (const QString &key : match.captured(1).split(QStringLiteral(" + "), Qt::SkipEmptyParts)) {
            ASSERT_TRUE(keyNames.contains(key)) << "no key of this keyboard is called " << key.toStdString();
            held |= keyNames.value(key);
        }
        ExampleHarness m("gesture-modifiers", Size(600, 240));
        const QPointF square = gestureCentreOf(m, "RoundedRectangle");
        m.graph.input().setPointerModifiers(held);
        for (int i = 0; i < 2; ++i) {
            m.graph.input().press(square);
            m.graph.input().release(square);
        }
        m.update();
        QColor fill;
        for (const DisplayItem &item : m.graph.render().items)
            if (item.kind == DisplayItem::Kind::fillPath && fill == QColor())
                fill = item.brush.color();
        ASSERT_TRUE(colours.count(match.captured(2))) << text.toStdString();
        EXPECT_EQ(fill, ColorValue(colours.at(match.captured(2))).resolve(ColorScheme::light)) << text.toStdString();
    }
    EXPECT_TRUE(plain);
}

TEST(GestureExamples, TapsAndLongPresses)
{
    ExampleHarness taps("view-taps5", Size(600, 200));
    const QPointF card = gestureCentreOf(taps, "onTapGesture");
    taps.click(card);
    taps.wait(0.25); // half way: neither green nor red
    taps.click(card);
    taps.wait(1);
    EXPECT_EQ(taps.texts().value(0), "Tap Me");

    struct Press {
        double hold;
        double move;
        const char *text;
    };
    for (const char *id : {"EV_10_15_Views_onLongPress1", "EV_10_15_Views_onLongPress2"})
        for (const Press &p : {Press{0.6, 0, "On"}, Press{0.4, 0, "Off"}, Press{0.6, 11, "Off"}}) {
            ExampleHarness h(id, Size(600, 200));
            const QPointF c = gestureCentreOf(h, "gesture");
            h.press(c);
            if (p.move > 0)
                h.move(c + QPointF(p.move, 0));
            h.wait(p.hold);
            EXPECT_EQ(h.texts().value(0), p.text) << id << " " << p.hold << " " << p.move;
            h.release(c);
        }
}

// Which read-outs a press marks as pressed, for each row of the mask picker.
TEST(GestureExamples, GestureMaskReadOuts)
{
    struct Case {
        int mask;
        // per column: OUTER and INNER pressing the red rectangle, then OUTER pressing the green one
        std::array<std::array<bool, 3>, 3> columns;
    };
    const std::array<std::array<bool, 3>, 3> all = {{{false, true, true}, {true, true, true}, {true, false, true}}};
    const Case cases[] = {
        {0, all},
        {1, {{{false, false, false}, {false, false, false}, {false, false, false}}}},
        {2, {{{false, true, false}, {false, true, false}, {false, true, false}}}},
        {3, {{{true, false, true}, {true, false, true}, {true, false, true}}}},
        {4, all},
        {7, all},
    };
    for (const Case &c : cases) {
        ExampleHarness h("view-GestureMask", Size(700, 400));
        h.example<SV_View_GestureMask>().mask = c.mask;
        h.update();
        for (int column = 0; column < 3; ++column) {
            // The rectangles of a column: red, then green.
            const QPointF red = gestureCentreOf(h, "Rectangle", 2 * column);
            const QPointF green = gestureCentreOf(h, "Rectangle", 2 * column + 1);
            h.press(red);
            QStringList texts = h.texts();
            EXPECT_EQ(texts.value(3 * column + 1) == "OUTER: pressed", c.columns[column][0]) << c.mask << " " << column;
            EXPECT_EQ(texts.value(3 * column + 2) == "INNER: pressed", c.columns[column][1]) << c.mask << " " << column;
            h.release(red);
            h.press(green);
            texts = h.texts();
            EXPECT_EQ(texts.value(3 * column + 1) == "OUTER: pressed", c.columns[column][2]) << c.mask << " " << column;
            EXPECT_EQ(texts.value(3 * column + 2), "INNER: -");
            h.release(green);
            EXPECT_EQ(h.texts().value(3 * column + 1), "OUTER: -");
        }
    }
}

// The mapped drag: its first value already logs its side, each crossing adds a line, staying adds none;
// the read-out truncates the location.
TEST(GestureExamples, MappedDragLogsTheSidesItCrosses)
{
    struct Step {
        QPointF at; // in the grey rectangle
        const char *readOut;
        const char *log;
    };
    const Step steps[] = {
        {{200.7, 50.9}, "200, 50", "RIGHT\n"},
        {{100.2, 60}, "100, 60", "RIGHT\nLEFT\n"},
        {{90, 60}, "90, 60", "RIGHT\nLEFT\n"},
        {{151, 61}, "151, 61", "RIGHT\nLEFT\nRIGHT\n"},
    };
    ExampleHarness h("gesture-map", Size(600, 240));
    h.graph.render();
    const QPointF origin = ExampleHarness::presentedInRoot(h.all("RoundedRectangle").at(0)).topLeft();
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        if (i == 0)
            h.press(origin + steps[i].at);
        else
            h.move(origin + steps[i].at);
        h.update();
        const QStringList texts = h.texts();
        EXPECT_TRUE(texts.contains(steps[i].readOut)) << texts.join('|').toStdString();
        QString log = texts.last();
        log.replace(QChar::LineSeparator, u'\n');
        EXPECT_EQ(log, steps[i].log);
    }
    h.release(origin + steps[3].at);
    EXPECT_EQ(h.texts().last().replace(QChar::LineSeparator, u'\n'), "RIGHT\nLEFT\nRIGHT\n");
}

namespace {

// The centre of the radial gradient drawn now, in the root's coordinates: a transform item sets the
// transform of what follows it until the end of the scope around it.
std::optional<QPointF> gradientCentre(ExampleHarness &h)
{
    std::vector<QTransform> saved;
    QTransform current;
    for (const DisplayItem &item : h.graph.render().items) {
        using Kind = DisplayItem::Kind;
        if (item.kind == Kind::save || item.kind == Kind::beginShadow || item.kind == Kind::beginLayer) {
            saved.push_back(current);
        } else if ((item.kind == Kind::restore || item.kind == Kind::endShadow || item.kind == Kind::endLayer) && !saved.empty()) {
            current = saved.back();
            saved.pop_back();
        } else if (item.kind == Kind::transform) {
            current = item.transform;
        } else if (item.kind == Kind::fillPath && item.brush.gradient() && item.brush.gradient()->type() == QGradient::RadialGradient) {
            const auto *gradient = static_cast<const QRadialGradient *>(item.brush.gradient());
            return current.map(item.brush.transform().map(gradient->center()));
        }
    }
    return std::nullopt;
}

} // namespace

// Each square stores its cell's frame in the container's space; the container's light follows it. Taps
// beside the squares change nothing.
TEST(GestureExamples, NamedSpaceLightsTheTappedCell)
{
    ExampleHarness h("EV_10_15_Position_CoordinateSpace", Size(600, 360));
    ASSERT_TRUE(gradientCentre(h));
    EXPECT_LT(gradientCentre(h)->x(), -500);
    std::vector<Node *> cells;
    for (Node *reader : h.all("GeometryReader"))
        if (reader->frame().width() < 150)
            cells.push_back(reader);
    ASSERT_EQ(cells.size(), 4u);
    const std::vector<Node *> squares = h.all("RoundedRectangle");
    ASSERT_EQ(squares.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        h.click(ExampleHarness::presentedInRoot(squares[i]).center());
        h.update();
        const QPointF cellCentre = ExampleHarness::presentedInRoot(cells[i]).center();
        EXPECT_NEAR(gradientCentre(h)->x(), cellCentre.x(), 0.01) << i;
        EXPECT_NEAR(gradientCentre(h)->y(), cellCentre.y(), 0.01) << i;
    }
    const QPointF last = *gradientCentre(h);
    for (Node *text : h.all("Text"))
        h.click(ExampleHarness::presentedInRoot(text).center());
    EXPECT_EQ(*gradientCentre(h), last);
}

namespace {

QStringList coordinates(const QString &snippet)
{
    QStringList found;
    for (const auto &match : QRegularExpression(QStringLiteral("-?\\d+\\.\\d\\d")).globalMatch(snippet))
        found << match.captured();
    return found;
}

// The width a card gives its examples in a window of a usual size.
constexpr double cardWidth = 1150;

QColor gesturePixel(ExampleHarness &h, QPointF at) { return h.picture(Size(cardWidth, 360)).pixelColor(at.toPoint()); }

} // namespace

// The curve playgrounds: the snippet's defaults, drags that carry on from where the last one ended, and
// handles that fade while the pointer is away.
TEST(GestureExamples, CurvePlaygroundsFollowTheirHandles)
{
    struct Case {
        const char *id;
        QStringList defaults;
        int handle; // one drawn inside the card, over no curve
        QStringList dragged; // after moving it 30 right and 20 down, then 10 left and 5 up
    };
    const Case cases[] = {
        {"Path-addCurve",
         {"120.00", "30.00", "430.00", "20.00", "250.00", "60.00", "330.00", "-140.00"},
         2,
         {"120.00", "30.00", "430.00", "20.00", "270.00", "75.00", "330.00", "-140.00"}},
        {"Path-addQuadCurve",
         {"0.00", "100.00", "400.00", "100.00", "500.00", "-50.00"},
         0,
         {"20.00", "115.00", "400.00", "100.00", "500.00", "-50.00"}},
        {"Path-addArc2", {"0.00", "0.00", "95.00", "160.00", "260.00", "70.00"}, 2, {"0.00", "0.00", "95.00", "160.00", "280.00", "85.00"}},
    };
    for (const Case &c : cases) {
        ExampleHarness h(c.id, Size(cardWidth, 360));
        EXPECT_EQ(coordinates(h.snippet()), c.defaults) << c.id;
        const QPointF start = gestureCentreOf(h, "Circle", c.handle);
        const QColor handleColour = gesturePixel(h, start);
        h.driver->hover(start); // the pointer comes over the example before it presses
        h.drag(start, start + QPointF(30, 20));
        h.drag(start + QPointF(30, 20), start + QPointF(20, 15));
        EXPECT_EQ(coordinates(h.snippet()), c.dragged) << c.id;
        const QPointF moved = gestureCentreOf(h, "Circle", c.handle);
        EXPECT_NEAR(moved.x() - start.x(), 20, 0.01) << c.id;
        EXPECT_EQ(gesturePixel(h, moved), handleColour) << c.id;
        h.graph.input().hover(std::nullopt);
        h.wait(1);
        EXPECT_NE(gesturePixel(h, moved), handleColour) << c.id;
        EXPECT_EQ(coordinates(h.snippet()), c.dragged) << c.id;
        h.graph.input().hover(moved);
        h.wait(1);
        EXPECT_EQ(gesturePixel(h, moved), handleColour) << c.id;
    }
}

// A handle that stands over the snippet at its default takes the press and follows the drag, as the
// demonstration lies above the code; a press on code where nothing is drawn still selects it.
TEST(GestureExamples, CurveHandlesOverTheCodeTakeTheirPresses)
{
    struct Case {
        const char *id;
        int handle; // over the snippet at its default
        QString moved; // the point's placeholders after a drag 30 right and 20 down
    };
    const Case cases[] = {{"Path-addCurve", 3, "x: 360.00, y: -120.00"}, {"Path-addQuadCurve", 2, "x: 530.00, y: -30.00"}};
    for (const Case &c : cases) {
        ExampleHarness h(c.id, Size(cardWidth, 360));
        QTextEdit *code = h.driver->record().textView();
        ASSERT_TRUE(code) << c.id;
        const QPointF start = gestureCentreOf(h, "Circle", c.handle);
        h.driver->picture(); // the snippet view stands where the drawing puts it
        QWidget *under = h.driver->host().childAt(start.toPoint());
        ASSERT_TRUE(under && (under == code || code->isAncestorOf(under))) << c.id << " handle is not over the code";
        h.driver->hover(start);
        h.drag(start, start + QPointF(30, 20));
        EXPECT_TRUE(h.snippet().contains(c.moved)) << c.id << "\n" << h.snippet().toStdString();
        EXPECT_NEAR(gestureCentreOf(h, "Circle", c.handle).x() - start.x(), 30, 0.01) << c.id;
        EXPECT_FALSE(code->textCursor().hasSelection()) << c.id;
        // The snippet's first line, where no handle and no curve is drawn.
        const QRectF line = QRectF(code->geometry()).adjusted(10, 0, 0, 0);
        h.drag(line.topLeft() + QPointF(0, 12), line.topLeft() + QPointF(200, 12));
        EXPECT_TRUE(code->textCursor().hasSelection()) << c.id;
    }
}

// The alignment-guide playgrounds: the guides of the three views stand on one line; a drag's end sets a
// distance, a tap on "C" the view's centre, and a view whose toggle is off aligns on the stack's guide.
TEST(GestureExamples, AlignmentGuidePlaygroundsLineUpTheirGuides)
{
    struct Playground {
        const char *id;
        bool horizontal;
        const char *header;
        double firstGuide; // the first view's guide at the start
        double dragTo;
    };
    for (const Playground &p : {Playground{"alignment-alignment1", true, "VStack(alignment: .leading)", 0, 150},
                                Playground{"alignment-alignment2", false, "HStack(alignment: .top)", 40, 100}}) {
        ExampleHarness h(p.id, Size(cardWidth, 420));
        const auto views = [&] {
            h.graph.render();
            std::vector<Rect> found;
            for (Node *shape : h.all("RoundedRectangle")) {
                const Rect r = ExampleHarness::presentedInRoot(shape);
                if ((p.horizontal && r.size() == Size(200, 50)) || (!p.horizontal && r.size() == Size(40, 140)))
                    found.push_back(r);
            }
            return found;
        };
        const auto lead = [&](const Rect &r) { return p.horizontal ? r.left() : r.top(); };
        const auto length = [&](const Rect &r) { return p.horizontal ? r.width() : r.height(); };
        const auto along = [&](const Rect &r, double d) {
            return p.horizontal ? QPointF(r.left() + d, r.center().y()) : QPointF(r.center().x(), r.top() + d);
        };
        std::vector<Rect> v = views();
        ASSERT_EQ(v.size(), 3u) << p.id;
        const double line = lead(v[2]) + length(v[2]);
        EXPECT_NEAR(lead(v[0]) + p.firstGuide, line, 0.01) << p.id;
        EXPECT_NEAR(lead(v[1]) + length(v[1]) / 2, line, 0.01) << p.id;
        EXPECT_TRUE(h.snippet().contains(p.header)) << h.snippet().toStdString();

        // The vertical view's point 60 is on its "C" label: a drag that starts on a label is the view's.
        h.drag(along(v[0], 60), along(v[0], p.dragTo));
        h.wait(1.5);
        v = views();
        EXPECT_NEAR(lead(v[0]) + p.dragTo, lead(v[2]) + length(v[2]), 0.01) << p.id;
        EXPECT_TRUE(coordinates(h.snippet()).contains(QString::number(p.dragTo, 'f', 2))) << h.snippet().toStdString();

        h.click(v[0].center());
        h.wait(1.5);
        v = views();
        EXPECT_NEAR(lead(v[0]) + length(v[0]) / 2, lead(v[2]) + length(v[2]), 0.01) << p.id;
        EXPECT_TRUE(coordinates(h.snippet()).isEmpty()) << h.snippet().toStdString();

        const std::vector<Node *> toggles = h.all("Toggle");
        ASSERT_EQ(toggles.size(), 3u);
        h.click(ExampleHarness::presentedInRoot(toggles[1]).center());
        h.wait(1.5);
        v = views();
        EXPECT_NEAR(lead(v[1]), lead(v[2]) + length(v[2]), 0.01) << p.id;
    }
}

} // namespace vivantry
