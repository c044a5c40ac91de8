// The label, label style and link examples against their descriptions: which parts each built-in style
// shows, the discs of the custom styles, the suit chooser's taps, the title bar and circles of the
// custom label, and the two links of each pair.
#include "ExampleHarness.h"

#include "Vivantry/runtime/ClickableHostingController.h"
#include "Vivantry/runtime/tests/GoldenDump.h"

#include <gtest/gtest.h>

using namespace sui;

namespace vivantry {

namespace {

// The layout dump without its first line, which names the example's own type.
QString dumpBelowRoot(const char *id, const char *size)
{
    const GoldenDump dump{id, {"--size", size}, {}};
    const QString text = dump.render().value_or(QString());
    return text.section('\n', 1);
}

// Whether a symbol is drawn solid: dark at the middle of its ink, where its outline is hollow.
bool solidSymbol(const QImage &picture, const Node *node)
{
    const QRect r = ExampleHarness::presentedInRoot(node).toRect();
    QRect ink;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(picture.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return !ink.isEmpty() && qGray(picture.pixel(ink.center())) < 128;
}

// The index of the one suit symbol drawn solid, or -1 when none or several are.
int filledSuit(ExampleHarness &h)
{
    const QImage picture = h.picture(Size(400, 260));
    const std::vector<Node *> images = h.all("Image");
    int filled = -1;
    for (std::size_t i = 0; i < images.size(); ++i)
        if (solidSymbol(picture, images[i])) {
            if (filled >= 0)
                return -1;
            filled = int(i);
        }
    return filled;
}

} // namespace

TEST(LabelExamples, BuiltInStylesShowTheirPartsAndEnumTwinsMatch)
{
    struct Case {
        const char *id;
        const char *twin;
        int texts, images;
    };
    const Case cases[] = {
        {"EV_11_0_DefaultLabelStyle", "EV_11_0_EnumDefaultLabelStyle", 1, 1},
        {"EV_11_0_TitleOnlyLabelStyle", "EV_11_0_EnumTitleOnlyLabelStyle", 1, 0},
        {"EV_11_0_IconOnlyLabelStyle", "EV_11_0_EnumIconOnlyLabelStyle", 0, 1},
        {"EV_11_3_TitleAndIconLabelStyle", "EV_11_3_EnumTitleAndIconLabelStyle", 1, 1},
    };
    for (const Case &c : cases) {
        ExampleHarness h(c.id, Size(400, 160));
        EXPECT_EQ(int(h.all("Text").size()), c.texts) << c.id;
        EXPECT_EQ(int(h.all("Image").size()), c.images) << c.id;
        const QString dump = dumpBelowRoot(c.id, "400x160");
        EXPECT_FALSE(dump.isEmpty()) << c.id;
        EXPECT_EQ(dump, dumpBelowRoot(c.twin, "400x160")) << c.id;
    }
}

TEST(LabelExamples, DiscStylesMakeDiscsOf140CentredInTheirFrame)
{
    struct Case {
        const char *id;
        int discs;
    };
    for (const Case &c : {Case{"LabelStyle_Style", 4}, Case{"EV_11_0_Styles", 3}}) {
        ExampleHarness h(c.id, Size(700, 220));
        const std::vector<Node *> discs = h.all("Circle");
        ASSERT_EQ(int(discs.size()), c.discs) << c.id;
        for (const Node *disc : discs)
            EXPECT_EQ(disc->frame().size(), Size(140, 140)) << c.id;
        // Default spacing between the discs, the row centred in the 500-point frame.
        const Rect first = ExampleHarness::presentedInRoot(discs.front());
        const Rect last = ExampleHarness::presentedInRoot(discs.back());
        EXPECT_EQ(ExampleHarness::presentedInRoot(discs.at(1)).x() - first.right(), 8) << c.id;
        EXPECT_DOUBLE_EQ((first.x() + last.right()) / 2, 350) << c.id;
    }
    // The plate style: each symbol in a disc beside its title, on one line.
    ExampleHarness plates("LabelStyle_modifier", Size(700, 200));
    ASSERT_EQ(plates.all("Circle").size(), 4u);
    for (const Node *title : plates.all("Text"))
        EXPECT_LT(title->frame().height(), 60);
}

TEST(LabelExamples, SuitChooserFillsOnlyTheTappedSuit)
{
    for (const char *id : {"Label-init4", "Label-init6"}) {
        ExampleHarness h(id, Size(400, 260));
        ASSERT_EQ(h.all("Image").size(), 4u) << id;
        EXPECT_EQ(filledSuit(h), 0) << id;
        const auto tapLabel = [&](int i) { h.click(ExampleHarness::presentedInRoot(h.all("Label").at(i)).center()); };
        tapLabel(2);
        EXPECT_EQ(filledSuit(h), 2) << id;
        tapLabel(2); // choosing again keeps it chosen
        EXPECT_EQ(filledSuit(h), 2) << id;
        // The heading is not a choice.
        h.click(ExampleHarness::presentedInRoot(h.all("Text").front()).center());
        EXPECT_EQ(filledSuit(h), 2) << id;
        tapLabel(3);
        EXPECT_EQ(filledSuit(h), 3) << id;
    }
}

TEST(LabelExamples, CustomTitleStandsOnAGreyBarCentredOnTheCircles)
{
    ExampleHarness h("Label-init1", Size(400, 180));
    const Rect title = ExampleHarness::presentedInRoot(h.all("Text").front());
    const Rect bar = ExampleHarness::presentedInRoot(h.all("Rectangle").front());
    EXPECT_EQ(bar.width(), title.width());
    EXPECT_EQ(bar.height(), 2);
    EXPECT_EQ(bar.bottom(), title.bottom());
    const Rect circles = ExampleHarness::presentedInRoot(h.all("ZStack").front());
    EXPECT_EQ(circles.size(), Size(40, 40));
    EXPECT_DOUBLE_EQ(circles.center().y(), title.center().y());
}

TEST(LabelExamples, LinkPairsDifferOnlyInColourAndStand30Apart)
{
    for (const char *id : {"Link1", "Link2", "Link3"}) {
        ExampleHarness h(id, Size(400, 150));
        const std::vector<Node *> links = h.all("Link");
        ASSERT_EQ(links.size(), 2u) << id;
        EXPECT_EQ(links[0]->frame().size(), links[1]->frame().size()) << id;
        EXPECT_EQ(ExampleHarness::presentedInRoot(links[1]).x() - ExampleHarness::presentedInRoot(links[0]).right(), 30) << id;
        const auto colourOf = [](const Node *link) { return link->child(0)->environment().get(env::foregroundStyle); };
        EXPECT_EQ(colourOf(links[0]), std::optional<ShapeStyle>(ShapeStyle(Color::accentColor))) << id;
        EXPECT_EQ(colourOf(links[1]), std::optional<ShapeStyle>(ShapeStyle(Color::green))) << id;
    }
}

TEST(LabelExamples, PlainButtonPrintsOneLinePerClickAndLinkButtonTwinsMatch)
{
    for (const char *id : {"EV_10_15_PlainButtonStyle", "EV_10_15_EnumPlainButtonStyle"}) {
        ExampleHarness h(id, Size(400, 160));
        const QPointF button = ExampleHarness::presentedInRoot(h.all("Button").front()).center();
        h.click(button);
        h.click(button);
        EXPECT_EQ(h.exampleHost().printed, QStringList({"I was clicked!", "I was clicked!"})) << id;
    }
    EXPECT_EQ(dumpBelowRoot("EV_10_15_LinkButtonStyle", "400x160"), dumpBelowRoot("EV_10_15_EnumLinkButtonStyle", "400x160"));
}

TEST(LabelExamples, HandDrawnButtonsHonourTheEnabledState)
{
    ExampleHarness h("EV_10_15_isEnabled", Size(400, 200));
    const auto textAt = [&](int i) { return h.all("Text").at(i); };
    const auto press = [&](int button, QPointF away) {
        const QPointF p = ExampleHarness::presentedInRoot(textAt(button)).center();
        h.press(p);
        h.move(p + away);
        h.release(p + away);
    };
    const auto label = [&] {
        for (const DisplayItem &item : h.graph.render().items)
            if (item.kind == DisplayItem::Kind::text && item.textLayout->text().startsWith("Last"))
                return item.textLayout->text();
        return QString();
    };
    EXPECT_EQ(label(), "Last button clicked: none yet!");
    press(2, {}); // the disabled button
    EXPECT_EQ(label(), "Last button clicked: none yet!");
    press(1, {});
    press(3, QPointF(200, 0)); // dragged away before release still clicks
    EXPECT_EQ(label(), "Last button clicked: #3");
}

TEST(LabelExamples, CustomPrimitiveStyleDimsWhileHeld)
{
    ExampleHarness h("EV_10_15_PrimitiveButtonStyle", Size(400, 220));
    const QPointF p = ExampleHarness::presentedInRoot(h.all("gesture").front()).center();
    // Red over white at half opacity has far more green than red at full opacity.
    const auto green = [&] { return qGreen(h.picture(Size(400, 220)).pixel(p.toPoint() + QPoint(0, 12))); };
    const int idle = green();
    h.press(p);
    EXPECT_GT(green(), idle + 50);
    h.release(p);
    EXPECT_EQ(green(), idle);
}

TEST(LabelExamples, EnvironmentTextsFollowTheirValues)
{
    // The harness's date is Monday 5 January 2026, 09:41 UTC.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QTimeZone paris("Europe/Paris");
    const struct {
        const char *id;
        std::function<void(EnvironmentValues &)> set;
        QStringList shown;
    } cases[] = {
        {"EV_10_15_Calendar",
         [&](EnvironmentValues &v) { v.set(env::calendar, Calendar(QCalendar(), english, paris)); },
         {"Today is Monday!"}},
        {"EV_10_15_Calendar",
         [&](EnvironmentValues &v) { v.set(env::calendar, Calendar(QCalendar(QStringLiteral("no such calendar")), english, paris)); },
         {"Today is ?!"}},
        {"EV_10_15_Locale", [&](EnvironmentValues &v) { v.set(env::locale, english); }, {"Price: $ 100"}},
        {"EV_10_15_Locale", [](EnvironmentValues &v) { v.set(env::locale, QLocale::c()); }, {"Price:  100"}},
        {"EV_11_0_TimeZone",
         [](EnvironmentValues &v) { v.set(env::timeZone, QTimeZone::utc()); },
         {"We are not currently in daylight saving time!", "No daylight saving time transition scheduled."}},
        {"EV_11_0_TimeZone",
         [&](EnvironmentValues &v) { v.set(env::timeZone, paris); },
         {"We are not currently in daylight saving time!", "Next daylight saving time transition will be in 2 months, 3 weeks"}},
    };
    for (const auto &c : cases) {
        ExampleHarness h(c.id, Size(600, 160));
        EnvironmentValues values = exampleEnvironment(h.exampleHost());
        c.set(values);
        h.driver->host().setEnvironment(values);
        h.update();
        EXPECT_EQ(h.texts().join(" / ").toStdString(), c.shown.join(" / ").toStdString()) << c.id;
    }
}

// The example's links leave through the program's opener, the page's host; a relative address reaches none.
TEST(LabelExamples, RefusedLinkDisablesItsButton)
{
    ExampleHarness h("EV_11_0_openURL", Size(400, 200));
    h.click(ExampleHarness::presentedInRoot(h.all("Button").at(0)).center());
    EXPECT_EQ(h.exampleHost().openedUrls, QList<QUrl>{QUrl("https://www.wikipedia.org")});
    Node *bad = h.all("Button").at(2);
    EXPECT_TRUE(bad->environment().get(env::isEnabled));
    h.click(ExampleHarness::presentedInRoot(bad).center());
    EXPECT_FALSE(h.all("Button").at(2)->environment().get(env::isEnabled));
    EXPECT_EQ(h.exampleHost().openedUrls.size(), 1);
}

} // namespace vivantry
