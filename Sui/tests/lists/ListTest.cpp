#include "Sui/tests/SuiTestSupport.h"

#include "Sui/hosting/HostingView.h"
#include "Sui/lists/SelectionContextMenu.h"
#include "Sui/render/DisplayList.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace sui;

namespace {

View numberedRows(int count)
{
    return ForEach(0, count, [](int i) { return Text(QString("Row %1").arg(i)); });
}

std::size_t countNamed(Node *node, const char *name)
{
    std::size_t n = QString::fromUtf8(node->view().name()) == QString::fromUtf8(name) ? 1 : 0;
    for (const auto &c : node->children())
        n += countNamed(c.get(), name);
    return n;
}

} // namespace

// A vertical scroll view takes the offered height, hugs its content's width, proposes its content no height,
// and the wheel moves it until an end, after which the wheel goes on to the page.
TEST(ScrollView, ProposesNoLengthAlongItsAxisAndScrollsWithinItsContent)
{
    suitest::Harness h(ScrollView({Color::red.frame({.width = 100, .height = 1000})}).frame({.width = 200, .height = 300}), Size(200, 300));
    EXPECT_EQ(h.find("ScrollView")->frame().size(), Size(100, 300));
    h.graph.render();
    struct Case {
        double wheel; // points towards the start
        bool taken;
        double contentY; // where the content stands after it
    };
    const Case cases[] = {
        {-100, true, -100}, {-650, true, -700}, {-10, false, -700}, {300, true, -400}, {1000, true, 0}, {20, false, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(h.graph.input().scroll(Point(100, 150), Point(0, c.wheel)), c.taken) << c.wheel;
        h.graph.render();
        const Rect content = h.find("ScrollView")->child(0)->frameInRoot();
        EXPECT_DOUBLE_EQ(content.y(), c.contentY) << c.wheel;
        EXPECT_DOUBLE_EQ(content.x(), 50) << c.wheel;
    }
    // Outside the viewport the wheel is not the scroll view's.
    EXPECT_FALSE(h.graph.input().scroll(Point(100, 400), Point(0, -10)));
}

// Along the axes it scrolls a scroll view takes the length offered; across them it is as long as its content,
// even past the length offered, so a horizontal scroller in a stack is as high as its rows. Loose views stand
// in a VStack whatever the axes.
TEST(ScrollView, HugsItsContentAcrossTheAxesItDoesNotScroll)
{
    const View tile = Color::red.frame({.width = 50, .height = 20});
    struct Case {
        const char *name;
        AxisSet axes;
        ViewList content;
        Size expected;
    } cases[] = {
        {"vertical", AxisSet{.vertical = true}, {tile}, Size(50, 146)},
        {"horizontal", AxisSet{.horizontal = true}, {tile}, Size(400, 20)},
        {"both", AxisSet{.horizontal = true, .vertical = true}, {tile}, Size(400, 146)},
        {"horizontal, three loose rows", AxisSet{.horizontal = true}, {ForEach(0, 3, [tile](int) { return tile; })}, Size(400, 76)},
        {"vertical, three loose rows", AxisSet{.vertical = true}, {ForEach(0, 3, [tile](int) { return tile; })}, Size(50, 146)},
        {"horizontal, taller than offered", AxisSet{.horizontal = true}, {Color::red.frame({.width = 50, .height = 900})}, Size(400, 900)},
    };
    for (const Case &c : cases) {
        // The colour below shares the height with a vertical scroller: 146 each beside the stack's spacing.
        suitest::Harness h(VStack({ScrollView({.axes = c.axes}, c.content), Color::blue}), Size(400, 300));
        EXPECT_EQ(h.find("ScrollView")->frame().size(), c.expected) << c.name;
    }
}

// The knob of an overflowing scroll view shows on its content while it scrolls, in both appearances (dark on
// a light page, light on a dark one), stays a second after the last move and fades out over 0.3 seconds, as
// macOS's overlay scrollers do. At rest it does not show.
TEST(ScrollView, IndicatorsShowWhileScrollingAndFadeAfterASecond)
{
    for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const bool dark = scheme == ColorScheme::dark;
        const QColor page = dark ? Qt::black : Qt::white;
        suitest::Harness h(ScrollView({(dark ? Color::black : Color::white).frame({.width = 200, .height = 1000})})
                               .frame({.width = 200, .height = 300})
                               .colorScheme(scheme),
                           Size(200, 300));
        const auto knob = [&] {
            QImage image(200, 300, QImage::Format_ARGB32_Premultiplied);
            image.fill(page);
            QPainter painter(&image);
            h.graph.render().paint(painter);
            return image.pixelColor(200 - 2 - 4, 20).value(); // 7 points wide, 2 from the edge
        };
        const int none = page.value();
        EXPECT_EQ(knob(), none);
        h.at(0.5);
        ASSERT_TRUE(h.graph.input().scroll(Point(100, 150), Point(0, -10)));
        const int shown = knob();
        EXPECT_GT(std::abs(shown - none), 60);
        h.at(1.4); // 0.9 seconds still
        EXPECT_EQ(knob(), shown);
        h.at(1.65); // halfway through the fade
        EXPECT_GT(std::abs(knob() - none), 10);
        EXPECT_LT(std::abs(knob() - none), std::abs(shown - none) - 10);
        h.at(1.9);
        EXPECT_EQ(knob(), none);
    }
}

// Once it shows, the knob can be dragged, as a Mac's overlay scroller can: the content follows it, as far
// for each point as the knob's track is longer than the knob; a knob not showing takes no press.
TEST(ScrollView, AShownKnobDragsTheContent)
{
    const struct {
        bool shown; // by a wheel's turn of a point
        double drag;
        double top; // the content's, after the drag
    } cases[] = {
        {true, 50, -1 - 50 * 700 / (296 - 296 * 0.3)},
        {true, 1000, -700},
        {false, 50, 0},
    };
    for (const auto &c : cases) {
        suitest::Harness h(ScrollView({Color::red.frame({.width = 200, .height = 1000})}).frame({.width = 200, .height = 300}),
                           Size(200, 300));
        h.graph.render();
        if (c.shown) {
            ASSERT_TRUE(h.graph.input().scroll(Point(100, 150), Point(0, -1)));
            h.graph.render();
        }
        const Point knob(200 - 6, 20);
        h.graph.input().press(knob);
        h.graph.input().drag(knob + Point(0, c.drag));
        h.graph.input().release(knob + Point(0, c.drag));
        h.graph.render();
        EXPECT_NEAR(h.frameInRoot("Color").top(), c.top, 0.5) << c.drag << " " << c.shown;
    }
}

// A press on the track beside a shown knob pages toward it (the viewport less 10 points), as a Mac's scroller
// does by default; held, it pages on at the autorepeat's times until the knob reaches the pointer, and
// stops at the release. 1000 points in 300: the knob is 88.8 long and moves a point for 700 / 207.2.
TEST(ScrollView, APressOnTheTrackPagesTowardItWhileHeld)
{
    const struct {
        const char *name;
        double start; // the content's offset before the press
        double pointer; // where the track is held
        double releaseAt;
        std::vector<std::pair<double, double>> tops; // the content's top at clock times after the press
    } cases[] = {
        {"below the knob, until the knob reaches it", 1, 250, 2, {{0, -291}, {0.45, -291}, {0.5, -581}, {0.8, -581}}},
        {"above the knob", 600, 20, 2, {{0, -310}, {0.5, -20}, {0.6, -20}}},
        {"released before the repeats", 1, 290, 0.3, {{0, -291}, {0.6, -291}, {1, -291}}},
    };
    for (const auto &c : cases) {
        suitest::Harness h(ScrollView({Color::red.frame({.width = 200, .height = 1000})}).frame({.width = 200, .height = 300}),
                           Size(200, 300));
        h.at(10);
        h.graph.render();
        ASSERT_TRUE(h.graph.input().scroll(Point(100, 150), Point(0, -c.start)));
        h.graph.render();
        const Point track(200 - 6, c.pointer);
        h.graph.input().press(track);
        bool released = false;
        for (const auto &[time, top] : c.tops) {
            if (!released && time >= c.releaseAt) {
                h.graph.input().release(track);
                released = true;
            }
            h.at(10 + time);
            h.graph.render();
            EXPECT_NEAR(h.frameInRoot("Color").top(), top, 0.5) << c.name << " at " << time;
        }
        if (!released)
            h.graph.input().release(track);
    }
}

// A scroller of both axes has a knob on each: each drags the content along its own axis.
TEST(ScrollView, EachKnobOfATwoWayScrollerDragsItsOwnAxis)
{
    const struct {
        Point knob, drag;
        Point top; // the content's top leading corner, after the drag
    } cases[] = {
        {Point(20, 300 - 6), Point(50, 0), Point(-1 - 50 * 700 / (296 - 296 * 0.3), -1)},
        {Point(300 - 6, 20), Point(0, 50), Point(-1, -1 - 50 * 700 / (296 - 296 * 0.3))},
    };
    for (const auto &c : cases) {
        suitest::Harness h(
            ScrollView({.axes = AxisSet{.horizontal = true, .vertical = true}}, {Color::red.frame({.width = 1000, .height = 1000})})
                .frame({.width = 300, .height = 300}),
            Size(300, 300));
        h.graph.render();
        ASSERT_TRUE(h.graph.input().scroll(Point(150, 150), Point(-1, -1)));
        h.graph.render();
        h.graph.input().press(c.knob);
        h.graph.input().drag(c.knob + c.drag);
        h.graph.input().release(c.knob + c.drag);
        h.graph.render();
        EXPECT_NEAR(h.frameInRoot("Color").left(), c.top.x(), 0.5) << c.knob.x();
        EXPECT_NEAR(h.frameInRoot("Color").top(), c.top.y(), 0.5) << c.knob.x();
    }
}

TEST(ScrollView, ScrollDisabledStopsTheWheelAndTellsTheContent)
{
    struct Contents {
        Environment<bool> enabled{env::isScrollEnabled};
        View body() const { return Text(enabled() ? "on" : "off").frame({.height = 2000}); }
    };
    for (bool disabled : {false, true}) {
        suitest::Harness h(ScrollView({Contents()}).scrollDisabled(disabled), Size(200, 300));
        h.graph.render();
        EXPECT_EQ(h.graph.input().scroll(Point(100, 150), Point(0, -50)), !disabled);
    }
}

// Taps in content scrolled out of the viewport do not reach it.
TEST(ScrollView, TapsOutsideTheViewportMissScrolledContent)
{
    int taps = 0;
    suitest::Harness h(
        VStack({.spacing = 0}, {Color::blue.frame({.height = 100}),
                                ScrollView({Color::red.frame({.height = 400}).onTapGesture([&taps] { ++taps; })}).frame({.height = 100})}),
        Size(200, 200));
    h.graph.render();
    h.graph.input().scroll(Point(100, 150), Point(0, -100));
    h.graph.render();
    h.graph.input().press(Point(100, 50));
    h.graph.input().release(Point(100, 50));
    EXPECT_EQ(taps, 0);
    h.graph.input().press(Point(100, 150));
    h.graph.input().release(Point(100, 150));
    EXPECT_EQ(taps, 1);
}

namespace {

// Fifty rows 20 points high, ids 0 to 49, in a scroll view 100 points square whose proxy goes to `proxy`.
View fiftyRowsToScroll(ScrollViewProxy &proxy)
{
    return ScrollViewReader([&proxy](const ScrollViewProxy &p) {
               proxy = p;
               return ScrollView({VStack({.spacing = 0}, {ForEach(0, 50, [](int i) { return Color::red.frame({.height = 20}).id(i); })})});
           })
        .frame({.width = 100, .height = 100});
}

} // namespace

TEST(ScrollViewReader, ScrollToBringsTheIdentifiedViewToTheAnchor)
{
    ScrollViewProxy proxy;
    suitest::Harness h(fiftyRowsToScroll(proxy), Size(100, 100));
    struct Case {
        int id;
        std::optional<UnitPoint> anchor;
        double contentY;
    };
    const Case cases[] = {
        {10, UnitPoint::top, -200}, // row 10 at the top
        {10, UnitPoint::bottom, -120}, // its bottom on the viewport's bottom
        {10, UnitPoint::center, -160}, {0, std::nullopt, 0}, // the least scrolling that shows it
        {9, std::nullopt, -100},       {49, UnitPoint::top, -900}, // held at the end of the content
    };
    for (const Case &c : cases) {
        proxy.scrollTo(c.id, c.anchor);
        EXPECT_DOUBLE_EQ(h.find("ScrollView")->child(0)->frame().y(), c.contentY) << c.id;
    }
}

// Inside withAnimation the content moves to the target over the animation's frames; a wheel turn on the way
// takes over from where the content stands.
TEST(ScrollViewReader, AnimatedScrollToMovesOverFrames)
{
    ScrollViewProxy proxy;
    suitest::Harness h(fiftyRowsToScroll(proxy), Size(100, 100));
    const auto contentY = [&](double at) {
        h.at(at);
        h.graph.render();
        return h.find("ScrollView")->child(0)->frame().y();
    };
    withAnimation(Animation::linear(0.4), [&] { proxy.scrollTo(49, UnitPoint::top); });
    EXPECT_DOUBLE_EQ(contentY(0), 0);
    EXPECT_NEAR(contentY(0.1), -225, 1e-3);
    EXPECT_NEAR(contentY(0.2), -450, 1e-3);
    EXPECT_DOUBLE_EQ(contentY(0.4), -900);
    EXPECT_DOUBLE_EQ(contentY(1), -900);

    // Interrupted, it sets out from where it is shown.
    withAnimation(Animation::linear(0.4), [&] { proxy.scrollTo(0, UnitPoint::top); });
    EXPECT_NEAR(contentY(1.2), -450, 1e-3);
    ASSERT_TRUE(h.graph.input().scroll(Point(50, 50), Point(0, 10)));
    EXPECT_NEAR(contentY(1.3), -440, 1e-3);
    EXPECT_NEAR(contentY(2), -440, 1e-3);

    // Without an animation it is there at once.
    proxy.scrollTo(10, UnitPoint::top);
    EXPECT_DOUBLE_EQ(h.find("ScrollView")->child(0)->frame().y(), -200);
}

// A list builds only the rows in view, at NSTableView's least row height of 24 points (28 in a sidebar),
// and builds the next ones as it scrolls.
TEST(List, BuildsOnlyTheRowsInViewAtTheStylesRowHeight)
{
    struct Case {
        ListStyle style;
        double rowHeight;
        double top; // the list's padding above its first row
    };
    for (const Case &c : {Case{ListStyle::plain(), 24, 0}, Case{ListStyle::inset(), 24, 10}, Case{ListStyle::sidebar(), 28, 10}}) {
        suitest::Harness h(List({numberedRows(1000)}).listStyle(c.style), Size(300, 240));
        const std::size_t visible = std::size_t(std::ceil((240 - 2 * c.top) / c.rowHeight));
        EXPECT_LE(countNamed(h.graph.root(), "Text"), visible + 1);
        EXPECT_DOUBLE_EQ(h.find("Text", 1)->frameInRoot().center().y() - h.find("Text", 0)->frameInRoot().center().y(), c.rowHeight);
        h.graph.render();
        EXPECT_TRUE(h.graph.input().scroll(Point(150, 120), Point(0, -c.rowHeight * 500)));
        h.graph.render();
        EXPECT_LE(countNamed(h.graph.root(), "Text"), visible + 1);
    }
}

// A sidebar draws its labels' icons in the accent colour, or in the row's tint (monochrome: grey); other
// list styles leave them in the text colour.
TEST(List, SidebarRowsTintTheirLabelIcons)
{
    auto rows = [] {
        return ViewList{
            Label("Inbox", {.systemImage = "tray.fill"}),
            Label("Trash", {.systemImage = "trash.fill"}).listItemTint(ListItemTint::fixed(Color::yellow)),
            Label("Junk", {.systemImage = "xmark.bin.fill"}).listItemTint(ListItemTint::preferred(Color::red)),
            Label("Sent", {.systemImage = "paperplane.fill"}).listItemTint(ListItemTint::monochrome()),
        };
    };
    auto iconColor = [](suitest::Harness &h, int row) -> std::optional<QColor> {
        const std::optional<ShapeStyle> style = h.find("Image", row)->environment().get(env::foregroundStyle);
        if (!style)
            return std::nullopt;
        return style->color().resolve(ColorScheme::light);
    };
    suitest::Harness sidebar(List(rows()).listStyle(ListStyle::sidebar()), Size(300, 200));
    const Color expected[] = {Color::accentColor, Color::yellow, Color::red, Color::secondary};
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(iconColor(sidebar, row), expected[row].resolve(ColorScheme::light)) << row;
    suitest::Harness inset(List(rows()).listStyle(ListStyle::inset()), Size(300, 200));
    EXPECT_EQ(iconColor(inset, 1), std::nullopt);
}

TEST(List, RowsAreAtLeastTheEnvironmentsMinimumAndAsTallAsTheirContent)
{
    struct Case {
        std::optional<double> minimum;
        double contentHeight;
        double rowHeight;
    };
    const Case cases[] = {{std::nullopt, 10, 24}, {45, 20, 45}, {45, 70, 78}, {std::nullopt, 40, 48}};
    for (const Case &c : cases) {
        suitest::Harness h(List({Color::red.frame({.height = c.contentHeight}), Color::blue.frame({.height = 5})})
                               .listStyle(ListStyle::plain())
                               .environment(env::defaultMinListRowHeight, c.minimum),
                           Size(300, 300));
        const Rect first = h.find("frame", 0)->frameInRoot();
        const Rect second = h.find("frame", 1)->frameInRoot();
        EXPECT_DOUBLE_EQ(second.center().y() - first.center().y(), c.rowHeight / 2 + std::max(24.0, c.minimum.value_or(24)) / 2)
            << c.contentHeight;
    }
}

// A list's knob, once shown, drags its rows as a scroll view's does, over the press the list follows to
// select rows; a press on the rows beside it still selects, and a drag across them selects a range.
TEST(List, AShownKnobDragsTheRowsAndRowsStillSelect)
{
    for (const bool selects : {true, false}) {
        State<std::set<int>> selection{};
        const View list = selects ? List(selection.binding(), {numberedRows(100)}) : List({numberedRows(100)});
        suitest::Harness h(list.listStyle(ListStyle::plain()).frame({.width = 200, .height = 300}), Size(200, 300));
        const auto firstDrawnRow = [&h] {
            for (const DisplayItem &item : h.graph.render().items)
                if (item.kind == DisplayItem::Kind::text && item.textLayout->text().startsWith("Row "))
                    return item.textLayout->text().mid(4).toInt();
            return -1;
        };
        h.graph.render();
        ASSERT_TRUE(h.graph.input().scroll(Point(100, 150), Point(0, -1)));
        h.graph.render();
        // 2400 points of rows in 300: the knob is 37 long on a track of 296, and each point it moves scrolls
        // 2100 / 259 points, so 50 points take the rows from 1 to 406.4, where row 16 is the first in view.
        const Point knob(200 - 6, 20);
        h.graph.input().press(knob);
        h.graph.input().drag(knob + Point(0, 50));
        h.graph.input().release(knob + Point(0, 50));
        EXPECT_EQ(firstDrawnRow(), 16) << selects;
        EXPECT_EQ(selection.get(), std::set<int>{}) << selects;
        if (!selects)
            continue;
        // At 406.4 a press 100 points down is on row 21, and a drag from there to 148 reaches row 23.
        h.graph.input().press(Point(100, 100));
        h.graph.input().release(Point(100, 100));
        EXPECT_EQ(selection.get(), std::set<int>{21});
        h.graph.render();
        h.graph.input().press(Point(100, 100));
        h.graph.input().drag(Point(100, 148));
        h.graph.input().release(Point(100, 148));
        EXPECT_EQ(selection.get(), (std::set<int>{21, 22, 23}));
        EXPECT_EQ(firstDrawnRow(), 16);
    }
}

// A press on a list's track beside its shown knob pages the rows, over the press that selects rows.
TEST(List, APressOnTheTrackPagesTheRowsWithoutSelecting)
{
    State<std::set<int>> selection{};
    suitest::Harness h(List(selection.binding(), {numberedRows(100)}).listStyle(ListStyle::plain()).frame({.width = 200, .height = 300}),
                       Size(200, 300));
    h.graph.render();
    ASSERT_TRUE(h.graph.input().scroll(Point(100, 150), Point(0, -1)));
    h.graph.render();
    h.graph.input().press(Point(200 - 6, 250));
    h.graph.input().release(Point(200 - 6, 250));
    // A page of 290 from 1: the rows stand at 291, where row 12 is the first in view.
    QString first;
    for (const DisplayItem &item : h.graph.render().items)
        if (first.isEmpty() && item.kind == DisplayItem::Kind::text && item.textLayout->text().startsWith("Row "))
            first = item.textLayout->text();
    EXPECT_EQ(first, "Row 12");
    EXPECT_EQ(selection.get(), std::set<int>{});
}

TEST(List, ClickingARowWritesItsTagToTheSelection)
{
    State<std::optional<int>> single{std::nullopt};
    State<std::set<int>> several{};
    suitest::Harness h(
        HStack({.spacing = 0}, {List(single.binding(), {numberedRows(5)}).listStyle(ListStyle::plain()).frame({.width = 100}),
                                List(several.binding(), {numberedRows(5)}).listStyle(ListStyle::plain()).frame({.width = 100})}),
        Size(200, 200));
    h.graph.render();
    h.graph.input().press(Point(50, 24 * 2 + 12));
    h.graph.input().release(Point(50, 24 * 2 + 12));
    EXPECT_EQ(single.get(), std::optional<int>(2));
    h.graph.input().press(Point(150, 24 * 4 + 12));
    h.graph.input().release(Point(150, 24 * 4 + 12));
    EXPECT_EQ(several.get(), (std::set<int>{4}));
}

// A list selects as a macOS list does: with the pointer (Shift for a range from the last click, Control to
// add or remove a row, empty space to clear, a drag across rows), and with the keys its click gives the
// focus (the arrows move the selection, Shift extends it, Return runs the primary action).
TEST(List, SelectsWithThePointerAndTheKeysAsAMacOSList)
{
    State<std::set<int>> selection{};
    std::vector<std::set<int>> primaryRuns;
    suitest::Harness h(
        List(selection.binding(), {numberedRows(5)})
            .listStyle(ListStyle::plain())
            .modifier(ContextMenuForSelectionType<int>{.menu = [](const std::set<int> &) { return ViewList{}; },
                                                       .primaryAction = [&](const std::set<int> &ids) { primaryRuns.push_back(ids); }})
            .frame({.width = 100}),
        Size(100, 200));
    const auto y = [](int row) { return 24.0 * row + 12; };
    enum class Act { click, drag, key };
    struct Step {
        Act act;
        double from; // the y of a click or a drag's start; the key of a key
        Qt::KeyboardModifiers modifiers;
        std::set<int> expected;
        double to = 0; // the y a drag ends at
    };
    const Step steps[] = {
        {Act::click, y(1), {}, {1}},
        {Act::click, y(3), Qt::ShiftModifier, {1, 2, 3}},
        {Act::click, y(2), Qt::ControlModifier, {1, 3}},
        {Act::click, 170, {}, {}}, // below the rows
        {Act::click, y(0), {}, {0}},
        {Act::key, Qt::Key_Down, {}, {1}},
        {Act::key, Qt::Key_Down, Qt::ShiftModifier, {1, 2}},
        {Act::key, Qt::Key_Down, Qt::ShiftModifier, {1, 2, 3}},
        {Act::key, Qt::Key_Up, {}, {2}},
        {Act::key, Qt::Key_Up, {}, {1}},
        {Act::drag, y(1), {}, {1, 2, 3, 4}, y(4)},
        {Act::drag, y(3), {}, {2, 3}, y(2)},
        {Act::key, Qt::Key_Up, {}, {1}},
    };
    for (const Step &s : steps) {
        h.graph.render();
        h.graph.input().setPointerModifiers(s.modifiers);
        if (s.act == Act::key) {
            EXPECT_TRUE(h.graph.keyboard().keyPress(int(s.from), s.modifiers));
        } else {
            h.graph.input().press(Point(50, s.from));
            if (s.act == Act::drag)
                h.graph.input().drag(Point(50, s.to));
            h.graph.input().release(Point(50, s.act == Act::drag ? s.to : s.from));
        }
        h.graph.input().setPointerModifiers({});
        h.graph.flush();
        EXPECT_EQ(selection.get(), s.expected) << int(s.act) << " " << s.from;
    }
    EXPECT_TRUE(h.graph.keyboard().keyPress(Qt::Key_Return, {}));
    EXPECT_EQ(primaryRuns, (std::vector<std::set<int>>{{1}}));
}

namespace {

struct Node3 {
    QString id;
    std::optional<std::vector<Node3>> children;
    bool operator==(const Node3 &) const = default;
};

} // namespace

// Disclosure rows keep their expansion while the data around them changes: their identity is their id.
TEST(List, OpenRowsStayOpenWhenTheDataChanges)
{
    State<std::vector<Node3>> data{{{"a", std::vector<Node3>{{"a1", std::nullopt}}}, {"b", std::nullopt}}};
    struct Tree {
        State<std::vector<Node3>> data;
        View body() const
        {
            return List({OutlineGroup(
                            data(), [](const Node3 &n) { return n.id; }, [](const Node3 &n) { return n.children ? &*n.children : nullptr; },
                            [](const Node3 &n) { return Text(n.id); })})
                .listStyle(ListStyle::plain());
        }
    };
    suitest::Harness h(Tree{data}, Size(200, 200));
    auto texts = [&] { return countNamed(h.graph.root(), "Text"); };
    EXPECT_EQ(texts(), 2u);
    h.graph.render();
    // The chevron of "a" lies before its content, in the first row.
    h.graph.input().press(Point(8 + 8, 12));
    h.graph.input().release(Point(8 + 8, 12));
    h.graph.flush();
    h.graph.layout(Size(200, 200));
    EXPECT_EQ(texts(), 3u);
    data = std::vector<Node3>{{"c", std::nullopt}, {"a", std::vector<Node3>{{"a1", std::nullopt}, {"a2", std::nullopt}}}};
    h.graph.flush();
    h.graph.layout(Size(200, 200));
    EXPECT_EQ(texts(), 4u);
}

// With the focus its click gives, Right opens the selected disclosure row and Left closes it, as in a
// macOS outline; other rows leave the two keys to the rest of the window.
TEST(List, RightOpensAndLeftClosesTheSelectedRow)
{
    State<std::optional<QString>> selection{std::nullopt};
    const std::vector<Node3> data{{"a", std::vector<Node3>{{"a1", std::nullopt}}}, {"b", std::nullopt}};
    suitest::Harness h(List(selection.binding(), {OutlineGroup(
                                                     data, [](const Node3 &n) { return n.id; },
                                                     [](const Node3 &n) { return n.children ? &*n.children : nullptr; },
                                                     [](const Node3 &n) { return Text(n.id); })})
                           .listStyle(ListStyle::plain()),
                       Size(200, 200));
    auto texts = [&] { return countNamed(h.graph.root(), "Text"); };
    h.graph.render();
    h.graph.input().press(Point(100, 12)); // "a", beside its chevron
    h.graph.input().release(Point(100, 12));
    h.graph.flush();
    ASSERT_EQ(selection.get(), std::optional<QString>("a"));
    const struct {
        int key;
        bool handled;
        std::size_t rows;
    } steps[] = {{Qt::Key_Right, true, 3}, {Qt::Key_Right, true, 3}, {Qt::Key_Left, true, 2}, {Qt::Key_Left, true, 2}};
    double time = 0;
    for (const auto &step : steps) {
        h.graph.render();
        EXPECT_EQ(h.graph.keyboard().keyPress(step.key, {}), step.handled);
        h.graph.flush();
        h.at(time += 1); // a closing row keeps its rows while they slide shut
        EXPECT_EQ(texts(), step.rows) << step.key;
    }
    h.graph.render();
    EXPECT_TRUE(h.graph.keyboard().keyPress(Qt::Key_Down, {}));
    h.graph.flush();
    ASSERT_EQ(selection.get(), std::optional<QString>("b"));
    h.graph.render();
    EXPECT_FALSE(h.graph.keyboard().keyPress(Qt::Key_Right, {})) << "a leaf has nothing to open";
}

namespace {

// A plain list of "a", holding "a1" and "a2", above the leaf "b".
View disclosureOutline(std::function<View(const Node3 &)> row)
{
    static const std::vector<Node3> data{{"a", std::vector<Node3>{{"a1", std::nullopt}, {"a2", std::nullopt}}}, {"b", std::nullopt}};
    return List({OutlineGroup(
                    data, [](const Node3 &n) { return n.id; }, [](const Node3 &n) { return n.children ? &*n.children : nullptr; },
                    std::move(row))})
        .listStyle(ListStyle::plain());
}

void clickTheArrowOfA(suitest::Harness &h)
{
    h.graph.render();
    h.graph.input().press(Point(16, 12));
    h.graph.input().release(Point(16, 12));
    h.graph.flush();
}

} // namespace

// A click on a disclosure arrow slides the rows below down, uncovering the disclosed rows as they go, and
// turns the arrow over a fifth of a second, as AppKit's outline view does; closing runs it backwards.
TEST(List, DisclosureSlidesTheRowsBelowAndTurnsTheArrow)
{
    suitest::Harness h(disclosureOutline([](const Node3 &n) { return View(Text(n.id)); }), Size(200, 200));
    Node *list = h.find("List");
    const auto lastRowY = [&] { return list->children().back()->frame().y(); };
    // The arrow of "a" turns about its centre (16, 12): half turned, its upper arm stands upright at x ≈ 17.4,
    // where neither the closed nor the open arrow has ink.
    const auto armInk = [&] { return 255 - suitest::picture(h, Size(200, 200)).pixelColor(17, 9).value(); };
    const double closedY = lastRowY();
    const int restInk = armInk();
    const auto click = [&](double at) {
        h.at(at);
        clickTheArrowOfA(h);
    };
    const struct {
        double clickAt;
        double fromY, toY;
    } cases[] = {{1, closedY, closedY + 48}, {2, closedY + 48, closedY}};
    for (const auto &c : cases) {
        click(c.clickAt);
        h.at(c.clickAt + 0.1); // halfway through the ease-in-out
        EXPECT_NEAR(lastRowY(), (c.fromY + c.toY) / 2, 0.5) << c.clickAt;
        EXPECT_GT(armInk(), restInk + 60) << c.clickAt;
        h.at(c.clickAt + 0.25);
        EXPECT_DOUBLE_EQ(lastRowY(), c.toY) << c.clickAt;
        EXPECT_LE(armInk(), restInk + 10) << c.clickAt;
    }
    EXPECT_EQ(list->children().size(), 2u) << "closed, the disclosed rows are gone";
}

// A second click on the arrow while the rows slide turns them back from where they stand, as AppKit's
// outline view does, instead of starting the motion over from an end.
TEST(List, DisclosureTurnedBackMidwayRunsBackFromWhereItStands)
{
    suitest::Harness h(disclosureOutline([](const Node3 &n) { return View(Text(n.id)); }), Size(200, 200));
    Node *list = h.find("List");
    const auto lastRowY = [&] { return list->children().back()->frame().y(); };
    const double closedY = lastRowY();
    const auto click = [&](double at) {
        h.at(at);
        clickTheArrowOfA(h);
    };
    click(1);
    h.at(1.05);
    const double turnedAt = lastRowY();
    ASSERT_GT(turnedAt, closedY + 1);
    ASSERT_LT(turnedAt, closedY + 47);
    click(1.05);
    h.at(1.05);
    EXPECT_NEAR(lastRowY(), turnedAt, 0.5) << "it goes on from where it stood";
    h.at(1.08);
    EXPECT_LT(lastRowY(), turnedAt) << "and runs back";
    h.at(1.11);
    EXPECT_DOUBLE_EQ(lastRowY(), closedY) << "in the time it had run";
}

// While disclosed rows slide in or out, the part of them the rows below cover takes no clicks.
TEST(List, RowsCoveredWhileSlidingTakeNoClicks)
{
    int pressed = 0;
    suitest::Harness h(disclosureOutline([&pressed](const Node3 &n) {
                           if (n.id == "b")
                               return View(Text(n.id));
                           return View(Button([&pressed] { ++pressed; }, Text(n.id).frame({.maxWidth = infinity})));
                       }),
                       Size(200, 200));
    clickTheArrowOfA(h);
    h.at(0.1); // halfway: a1 shows, a2 lies under b
    h.graph.render();
    const auto clickAt = [&](double y) {
        const int before = pressed;
        h.graph.input().press(Point(100, y));
        h.graph.input().release(Point(100, y));
        h.graph.flush();
        return pressed - before;
    };
    const Node *list = h.find("List");
    const Rect a1 = list->children()[1]->frame(), a2 = list->children()[2]->frame(), b = list->children()[3]->frame();
    ASSERT_LT(b.top() + 2, a2.bottom()) << "b covers a2's foot";
    EXPECT_EQ(clickAt(a1.center().y()), 1) << "a1, uncovered";
    EXPECT_EQ(clickAt((a2.top() + b.top()) / 2), 1) << "a2, where it shows";
    EXPECT_EQ(clickAt((b.top() + a2.bottom()) / 2), 0) << "b, over a2";
}

// Lazy stacks build what comes into view; onAppear runs then.
TEST(LazyVStack, BuildsSubviewsAsTheyComeIntoView)
{
    std::set<int> appeared;
    suitest::Harness h(ScrollView({LazyVStack({.spacing = 0}, {ForEach(0, 100,
                                                                       [&appeared](int i) {
                                                                           return Color::red.frame({.height = 50}).onAppear([&appeared, i] {
                                                                               appeared.insert(i);
                                                                           });
                                                                       })})})
                           .frame({.width = 100, .height = 100}),
                       Size(100, 100));
    h.graph.flush();
    EXPECT_EQ(appeared, (std::set<int>{0, 1}));
    h.graph.render();
    h.graph.input().scroll(Point(50, 50), Point(0, -500));
    h.graph.flush();
    EXPECT_TRUE(appeared.count(10) && appeared.count(11));
    EXPECT_FALSE(appeared.count(30));
}

// A section under modifiers stays a section in a lazy stack and in a list: its header stays pinned while its
// rows pass, and the list takes it apart into header and rows.
TEST(LazyVStack, SectionsUnderModifiersStaySections)
{
    suitest::Harness stack(ScrollView({LazyVStack({.spacing = 0, .pinnedViews = {.sectionHeaders = true}},
                                                  {Section(Text("Header").frame({.height = 20}), {numberedRows(40)}, View()).padding(0)})})
                               .frame({.width = 100, .height = 100}),
                           Size(100, 100));
    stack.graph.flush();
    stack.graph.render();
    stack.graph.input().scroll(Point(50, 50), Point(0, -300));
    stack.graph.flush();
    const Rect header = stack.frameInRoot("Text"); // its 20-point frame pinned at the top, the text centred in it
    EXPECT_NEAR(header.center().y(), 10, 0.5) << "the header stays pinned at the top";

    suitest::Harness list(
        List({Section("Fruits", {Text("Apple"), Text("Pear")}).foregroundColor(Color::red)}).frame({.width = 200, .height = 200}),
        Size(200, 200));
    list.graph.flush();
    EXPECT_EQ(countNamed(list.graph.root(), "Section"), 0u) << "the list takes the section apart into its rows";
}

// Alternating rows stripe the whole list, on below its last row, as AppKit's table view does.
TEST(List, AlternatingStripesRunOnBelowTheLastRow)
{
    for (const ListStyle style : {ListStyle::bordered(true), ListStyle::inset(true)}) {
        suitest::Harness h(List({numberedRows(3)}).listStyle(style), Size(300, 240));
        const double pitch = h.find("Text", 1)->frameInRoot().center().y() - h.find("Text", 0)->frameInRoot().center().y();
        const double last = h.find("Text", 2)->frameInRoot().center().y();
        const QImage drawn = suitest::picture(h, Size(300, 240));
        const QColor second = drawn.pixelColor(150, int(last - pitch));
        const QColor third = drawn.pixelColor(150, int(last));
        ASSERT_NE(second, third);
        // The rows after the last are striped as rows 1 and 2 are.
        EXPECT_EQ(drawn.pixelColor(150, int(last + pitch)), second);
        EXPECT_EQ(drawn.pixelColor(150, int(last + 2 * pitch)), third);
    }
}

// Adjacent selected rows are one highlight, rounded only at the ends of the run, as a macOS list draws them.
TEST(List, AdjacentSelectedRowsShareOneHighlight)
{
    State<std::set<int>> several{std::set<int>{1, 2}};
    suitest::Harness h(List(several.binding(), {numberedRows(4)}).listStyle(ListStyle::inset()), Size(300, 200));
    const double first = h.find("Text", 1)->frameInRoot().center().y(), second = h.find("Text", 2)->frameInRoot().center().y();
    const QImage drawn = suitest::picture(h, Size(300, 200));
    // The list is white; an unfocused list's selection is a light grey.
    const std::array<int, 3> starts = suitest::highlightStarts(drawn, first, second, [](const QColor &c) { return qGray(c.rgb()) < 245; });
    EXPECT_LT(starts[0], drawn.width());
    EXPECT_EQ(starts[1], starts[0]);
    EXPECT_EQ(starts[2], starts[0]);
}
