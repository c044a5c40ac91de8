// The toggle style, button style and control environment examples against their descriptions: texts
// before and after a click, the custom switch's sizes and knob, pressed buttons, the rows of control sizes.
#include "ExampleHarness.h"

#include <gtest/gtest.h>

using namespace sui;

namespace vivantry {

namespace {

// The texts drawn now, in drawing order.
QPointF centre(const Node *node) { return ExampleHarness::presentedInRoot(node).center(); }

} // namespace

TEST(ControlExamples, ToggleStylesReportAndFlipTheFlag)
{
    struct Case {
        const char *id;
        const char *control; // the node a click turns over
        bool startsOn;
    };
    const Case cases[] = {
        {"ToggleStyle", "ZStack", true},
        {"EV_10_15_CheckboxToggleStyle", "Checkbox", false},
        {"EV_10_15_DefaultToggleStyle", "Checkbox", false},
        {"EV_10_15_SwitchToggleStyle", "Switch", false},
        {"EV_10_15_EnumAutomaticToggleStyle", "Checkbox", false},
        {"EV_10_15_EnumCheckboxToggleStyle", "Checkbox", false},
        {"EV_10_15_EnumSwitchToggleStyle", "Switch", false},
        {"EV_12_0_EnumButtonToggleStyle", "Switch", false},
    };
    for (const Case &c : cases) {
        ExampleHarness h(c.id, Size(600, 220));
        const QString before = c.startsOn ? "is enabled yes" : "is enabled no";
        const QString after = c.startsOn ? "is enabled no" : "is enabled yes";
        EXPECT_EQ(h.texts().value(0), before) << c.id;
        ASSERT_FALSE(h.all(c.control).empty()) << c.id;
        h.click(centre(h.all(c.control).front()));
        h.wait(1);
        EXPECT_EQ(h.texts().value(0), after) << c.id;
        EXPECT_EQ(h.texts().value(1), "Enabled") << c.id;
    }
}

TEST(ControlExamples, CustomSwitchSlidesItsKnob)
{
    ExampleHarness h("ToggleStyle", Size(600, 220));
    Node *track = h.all("ZStack").front();
    // The track 80 x 40, the knob 36 x 34 inside 4 points of padding: 44 x 42, leading while on.
    EXPECT_EQ(h.all("frame").at(0)->frame().size(), Size(80, 40));
    EXPECT_EQ(h.all("frame").at(1)->frame().size(), Size(36, 34));
    Node *knob = h.all("padding").front();
    EXPECT_EQ(knob->frame().size(), Size(44, 42));
    auto knobX = [&] { return knob->frameInRoot().x() - track->frameInRoot().x(); };
    EXPECT_EQ(knobX(), 0);
    // The track shows beside the knob: green while on, red once off.
    auto trackColour = [&] {
        const Rect t = track->frameInRoot();
        const QPointF probe = knobX() == 0 ? QPointF(t.right() - 8, t.center().y()) : QPointF(t.x() + 8, t.center().y());
        return h.picture(Size(600, 220)).pixelColor(probe.toPoint());
    };
    EXPECT_EQ(trackColour(), Color::green.resolve(ColorScheme::light));
    // Only the switch takes the tap: the large label beside it does not.
    h.click(ExampleHarness::presentedInRoot(h.all("Text").at(1)).center());
    EXPECT_EQ(h.texts().value(0), "is enabled yes");
    h.click(centre(track));
    h.wait(1);
    EXPECT_EQ(knobX(), 80 - 44);
    EXPECT_EQ(trackColour(), Color::red.resolve(ColorScheme::light));
    EXPECT_EQ(h.texts().value(0), "is enabled no");
}

TEST(ControlExamples, ButtonStylesDimWhilePressedAndColourByRole)
{
    struct Case {
        const char *id;
        int button;
        QColor plate;
    };
    const QColor blue = Color::blue.resolve(ColorScheme::light), red = Color::red.resolve(ColorScheme::light);
    const Case cases[] = {{"EV_10_15_ButtonStyle1", 0, blue}, {"EV_10_15_ButtonStyle2", 0, red}, {"EV_10_15_ButtonStyle2", 1, blue}};
    for (const Case &c : cases) {
        ExampleHarness h(c.id, Size(600, 220));
        Node *button = h.all("Button").at(std::size_t(c.button));
        const Rect frame = ExampleHarness::presentedInRoot(button);
        // Padding 15 around the label: the plate's colour 8 points in from its leading edge.
        const QPoint probe(int(frame.x() + 8), int(frame.center().y()));
        const QColor released = h.picture(Size(600, 220)).pixelColor(probe);
        EXPECT_LE(std::abs(released.red() - c.plate.red()) + std::abs(released.blue() - c.plate.blue()), 12) << c.id;
        h.press(frame.center());
        const QColor pressed = h.picture(Size(600, 220)).pixelColor(probe);
        EXPECT_GT(pressed.green(), released.green() + 40) << c.id; // half opacity over white
        h.release(frame.center());
        EXPECT_EQ(h.picture(Size(600, 220)).pixelColor(probe), released) << c.id;
    }
}

TEST(ControlExamples, ControlSizeRowsAndEnvironmentValues)
{
    ExampleHarness h("EV_10_15_ControlSize", Size(600, 260));
    const double diameters[] = {13, 16, 20, 28};
    const auto circles = h.all("frame");
    ASSERT_EQ(circles.size(), std::size(diameters));
    for (std::size_t i = 0; i < circles.size(); ++i)
        EXPECT_EQ(circles[i]->frame().size(), Size(diameters[i], diameters[i]));
    // Each row has its own checkbox.
    h.click(centre(h.all("Checkbox").at(1)));
    EXPECT_EQ(h.all("Checkbox").size(), 4u);
    const QImage picture = h.picture(Size(600, 260));
    EXPECT_NE(picture, ExampleHarness("EV_10_15_ControlSize", Size(600, 260)).picture(Size(600, 260)));

    ExampleHarness scale("EV_10_15_DisplayScale", Size(600, 200));
    EXPECT_EQ(scale.texts().value(0), "Display Scale = 1.000000");

    // Two clicks on the label return it to the light look.
    ExampleHarness scheme("EV_10_15_ColorScheme", Size(600, 200));
    const QImage light = scheme.picture(Size(600, 200));
    const QPointF label = centre(scheme.all("padding").front());
    scheme.click(label);
    scheme.wait(1);
    EXPECT_NE(scheme.picture(Size(600, 200)), light);
    scheme.click(label);
    scheme.wait(1);
    EXPECT_EQ(scheme.picture(Size(600, 200)), light);
}

TEST(ControlExamples, RadioGroupsShareTheirSelection)
{
    ExampleHarness h("view-attributes-horizontalRadioGroupLayout", Size(600, 200));
    const Rect stacked = ExampleHarness::presentedInRoot(h.all("Picker").at(0));
    const Rect inRow = ExampleHarness::presentedInRoot(h.all("Picker").at(1));
    const double labelWidth = ExampleHarness::presentedInRoot(h.all("Text").at(0)).width();
    // Radio circles 14 across, 8 after the label; stacked rows 16 high and 6 apart. A chosen circle's ring
    // is the accent colour.
    auto circle = [&](const Rect &picker, int row) { return QPointF(picker.x() + labelWidth + 8 + 2, picker.y() + row * 22 + 8); };
    auto chosen = [&](QPointF p) {
        const QColor c = h.picture(Size(600, 200)).pixelColor(p.toPoint());
        return c.blue() > 200 && c.red() < 100;
    };
    EXPECT_TRUE(chosen(circle(stacked, 0)));
    EXPECT_TRUE(chosen(circle(inRow, 0)));
    // "Double, Queen" chosen in the stacked group: the row's first option is no longer chosen.
    h.click(circle(stacked, 2) + QPointF(5, 0));
    EXPECT_TRUE(chosen(circle(stacked, 2)));
    EXPECT_FALSE(chosen(circle(stacked, 0)));
    EXPECT_FALSE(chosen(circle(inRow, 0)));
}

// Held for two seconds an arrow steps on the press and then ten times a second from half a second on (17
// steps); the final value follows on the release. Bounded steppers stop at 100 %.
TEST(ControlExamples, SteppersRepeatWhileHeldAndReportTheFinalValueOnRelease)
{
    struct Case {
        const char *id;
        double held; // the value after two seconds held
    };
    for (const Case c : {Case{"EV_13_0_Stepper3", 1}, Case{"EV_13_0_Stepper4", 0.5 + 17 * 0.05}, Case{"EV_13_0_Stepper13", 1},
                         Case{"EV_13_0_Stepper14", 0.5 + 17 * 0.05}}) {
        SCOPED_TRACE(c.id);
        ExampleHarness h(c.id, Size(600, 160));
        const Rect stepper = ExampleHarness::presentedInRoot(h.all("Stepper").front());
        const Point up(stepper.right() - 6, stepper.center().y() - 5);
        const QString half = FormatStyle::percent().format(0.5);
        const QString held = FormatStyle::percent().format(c.held);
        h.press(up);
        h.wait(2);
        QStringList texts = h.texts();
        EXPECT_EQ(texts.count(held), 2) << texts.join(" | ").toStdString();
        EXPECT_EQ(texts.count(half), 1); // the final value waits for the release
        h.release(up);
        h.wait(1);
        EXPECT_EQ(h.texts().count(held), 3);
    }
}

} // namespace vivantry
