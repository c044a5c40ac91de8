// Containers and live values: timers on the graph's clock, progress views and their styles, Foundation's
// Progress, group boxes.
#include "Sui/tests/SuiTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace sui;
using suitest::drawnTexts;
using suitest::Harness;

namespace {

struct Ticks {
    State<int> count{0};
    State<int> other{0};
    State<bool> shown{true};
    TimerPublisher timer = Timer::publish(1.0, RunLoop::main, RunLoopMode::common).autoconnect();
    double interval = 1;
    View body() const
    {
        const int n = count(); // read in the body: every tick evaluates it again
        (void)other();
        return If(shown(), Text(QString::number(n)).onReceive(Timer::publish(interval).autoconnect(), [this](const QDateTime &) {
            count = count() + 1;
        }));
    }
};

// Records the configurations a progress view style is given and shows the platform's look.
struct RecordingProgressStyle {
    std::shared_ptr<std::vector<std::optional<double>>> fractions = std::make_shared<std::vector<std::optional<double>>>();
    View makeBody(const ProgressViewStyleConfiguration &c) const
    {
        fractions->push_back(c.fractionCompleted);
        return ProgressView(c);
    }
};

} // namespace

TEST(LiveValues, TimerFiresEverySecondKeepsItsPhaseAndStopsWithItsView)
{
    Ticks ticks;
    Harness h{View(ticks)};
    auto &view = *static_cast<Ticks *>(h.graph.root()->instance());
    h.at(0.5);
    view.other = 1; // the body runs again and makes a new publisher: the phase stays
    h.graph.flush();
    h.at(0.99);
    EXPECT_EQ(view.count(), 0);
    h.at(1.0);
    EXPECT_EQ(view.count(), 1);
    h.at(3.5); // a clock that jumps fires once for every time it passed
    EXPECT_EQ(view.count(), 3);
    view.shown = false;
    h.graph.flush();
    h.at(10);
    EXPECT_EQ(view.count(), 3);
    EXPECT_FALSE(h.graph.nextAlarm());
}

TEST(LiveValues, TimerIntervalsOfZeroOrLessNeverHoldTheClock)
{
    for (double interval : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        Ticks ticks;
        ticks.interval = interval;
        Harness h{View(ticks)};
        h.at(0.5);
        const int count = static_cast<Ticks *>(h.graph.root()->instance())->count();
        EXPECT_GT(count, 0) << interval;
        EXPECT_LE(count, 10000) << interval; // the rest wait for the next tick
    }
}

// A spinner and an indeterminate bar redraw once at each of their steps: woken at a step's time, as a manual
// clock stops at it, each sets its next wake-up after it. At 7/12 s, 7/12 divided by 1/12 falls just short
// of 7, and the spinner set its next wake-up at the time it woke, again and again, up to the graph's bound.
TEST(LiveValues, ProgressIndicatorsWakeOnceAtEachStep)
{
    for (const View &indicator : {ProgressView(), ProgressView().progressViewStyle(ProgressViewStyle::linear)}) {
        Harness h(indicator);
        for (int step = 0; step < 120; ++step) {
            const std::optional<double> alarm = h.graph.nextAlarm();
            ASSERT_TRUE(alarm);
            h.at(*alarm);
            ASSERT_GT(h.graph.nextAlarm().value_or(0), *alarm) << "woken at " << *alarm;
        }
    }
}

TEST(LiveValues, ProgressViewFractionsAreClampedAndStylesSeeTheOnesOutside)
{
    struct Case {
        std::optional<double> value;
        double total;
        std::optional<double> fraction;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Case &c : std::vector<Case>{{3, 8, 0.375},
                                           {8, 8, 1.0},
                                           {9, 8, 1.0},
                                           {-1, 8, 0.0},
                                           {1, 0, 0.0},
                                           {1, -5, 0.0},
                                           {nan, 8, 0.0},
                                           {std::nullopt, 8, std::nullopt}}) {
        RecordingProgressStyle style;
        Harness h(ProgressView(c.value, c.total).progressViewStyle(style));
        ASSERT_EQ(style.fractions->size(), 1u);
        EXPECT_EQ(style.fractions->front(), c.fraction);
        // The style's own ProgressView takes the automatic look: a bar while determinate, else a spinner.
        EXPECT_TRUE(h.find(c.fraction ? "ProgressBar" : "ProgressSpinner"));
    }
}

TEST(LiveValues, ProgressIndicatorsHaveMacOSMetrics)
{
    struct Case {
        View view;
        const char *indicator;
        Size size;
    };
    for (const Case &c : std::vector<Case>{
             {ProgressView(), "ProgressSpinner", Size(32, 32)},
             {ProgressView(0.5, 1).progressViewStyle(CircularProgressViewStyle()), "ProgressSpinner", Size(32, 32)},
             {ProgressView(0.5, 1).frame({.width = 300}), "ProgressBar", Size(300, 14)},
             {ProgressView().progressViewStyle(ProgressViewStyle::linear).fixedSize(), "ProgressBar", Size(100, 14)},
         }) {
        Harness h(c.view);
        EXPECT_EQ(h.find(c.indicator)->frame().size(), c.size) << c.indicator;
    }
    // Labels: the title 4 points above the bar, the current value 4 points below it.
    Harness h(ProgressView(0.5, 1, {.label = Text("A"), .currentValueLabel = Text("B")}).frame({.width = 300}));
    const Rect bar = h.frameInRoot("ProgressBar");
    EXPECT_EQ(bar.top() - h.frameInRoot("Text", 0).bottom(), 4);
    EXPECT_EQ(h.frameInRoot("Text", 1).top() - bar.bottom(), 4);
}

TEST(LiveValues, ProgressCombinesItsChildrenAndAddsPendingUnitsOnResign)
{
    Progress overall(2);
    Progress translate(3, overall, 1);
    Progress exporting(3, overall, 1);
    translate.becomeCurrent(1);
    translate.resignCurrent();
    EXPECT_EQ(translate.completedUnitCount(), 1);
    EXPECT_DOUBLE_EQ(overall.fractionCompleted(), 1.0 / 6);
    // A finished child adds its pending units to its parent's count, so the two descriptions agree.
    translate.setCompletedUnitCount(3);
    EXPECT_EQ(overall.completedUnitCount(), 1);
    EXPECT_DOUBLE_EQ(overall.fractionCompleted(), 0.5);
    exporting.setCompletedUnitCount(3);
    EXPECT_DOUBLE_EQ(overall.fractionCompleted(), 1.0);
    EXPECT_EQ(overall.localizedDescription(), "100% completed");
    EXPECT_EQ(overall.localizedAdditionalDescription(), "2 of 2");
    // Starting over: the parent reset first, then its children, reads 0% and 0 of 2, and counts again.
    overall.setCompletedUnitCount(0);
    translate.setCompletedUnitCount(0);
    exporting.setCompletedUnitCount(0);
    EXPECT_EQ(overall.localizedDescription(), "0% completed");
    EXPECT_EQ(overall.localizedAdditionalDescription(), "0 of 2");
    translate.setCompletedUnitCount(3);
    EXPECT_EQ(overall.localizedAdditionalDescription(), "1 of 2");
    EXPECT_EQ(overall.localizedDescription(), "50% completed");
    EXPECT_EQ(Progress(8).localizedAdditionalDescription(), "0 of 8");
    EXPECT_EQ(Progress(0).fractionCompleted(), 0);
    Progress half(8);
    half.setCompletedUnitCount(4);
    EXPECT_EQ(half.localizedDescription(), "50% completed");
    // The percentage is rounded, not cut, a half to the even percent: 2 of 3 is 67%.
    const struct {
        std::int64_t total, done;
        const char *text;
    } rounded[] = {
        {3, 2, "67% completed"}, {3, 1, "33% completed"}, {1000, 999, "100% completed"}, {8, 7, "88% completed"}, {8, 5, "62% completed"}};
    for (const auto &c : rounded) {
        Progress p(c.total);
        p.setCompletedUnitCount(c.done);
        EXPECT_EQ(p.localizedDescription(), c.text) << c.done << " of " << c.total;
    }
}

TEST(LiveValues, TimeIntervalProgressFollowsTheDate)
{
    ManualClock clock;
    const QDateTime origin = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    struct Case {
        double at;
        bool countsDown;
        double fraction;
        QString text;
    };
    for (const Case &c : std::vector<Case>{{0, false, 0, "0:00"},
                                           {2.5, false, 0.25, "0:02"},
                                           {10, false, 1, "0:10"},
                                           {30, false, 1, "0:10"},
                                           {2.5, true, 0.75, "0:08"},
                                           {30, true, 0, "0:00"}}) {
        clock.set(0);
        RecordingProgressStyle style;
        ViewGraph graph(&clock);
        graph.setEnvironment(suitest::datedOn(clock, origin));
        graph.setRootView(ProgressView(origin, origin.addSecs(10), c.countsDown).progressViewStyle(style));
        graph.layout(Size(300, 100));
        clock.set(c.at);
        graph.tick();
        ASSERT_TRUE(style.fractions->back());
        EXPECT_DOUBLE_EQ(*style.fractions->back(), c.fraction) << c.at;
        EXPECT_EQ(drawnTexts(graph), QStringList{c.text}) << c.at;
    }
}

TEST(LiveValues, GroupBoxStyleGetsLabelAndContent)
{
    struct Card {
        View makeBody(const GroupBoxStyleConfiguration &c) const { return VStack({c.label, c.content}).padding(20); }
    };
    Harness h(GroupBox(Text("Title"), {Color::red.frame({.width = 50, .height = 20})}).groupBoxStyle(Card()));
    EXPECT_EQ(h.frameInRoot("Text").top() - h.graph.root()->frameInRoot().top(), 20);
    // The platform's box: the title, 4 points, then the content 10 points in.
    Harness d(GroupBox(Text("Title"), {Color::red.frame({.width = 50, .height = 20})}).frame({.width = 200}));
    const Rect title = d.frameInRoot("Text");
    const Rect content = d.frameInRoot("Color");
    EXPECT_EQ(content.top() - title.bottom(), 4 + 10);
    EXPECT_EQ(content.left() - title.left(), 10);
}

// The open ring's bounds' labels stand in its opening, clear of the marker at either end of the range.
TEST(LiveValues, AnOpenGaugesBoundsLabelsStayClearOfItsMarker)
{
    for (const double value : {0.0, 50.0}) {
        Harness h(Gauge(value, ClosedRange{0, 50},
                        {.currentValueLabel = Text("now"), .minimumValueLabel = Text("0"), .maximumValueLabel = Text("50")})
                      .gaugeStyle(AccessoryCircularGaugeStyle()));
        const Rect ring = h.frameInRoot("GaugeIndicator");
        // The marker stands on the ring's end, 45 degrees either side of the bottom, on the ring's middle line.
        const double radius = (ring.width() - 6) / 2;
        const QPointF marker = QPointF(ring.center().x(), ring.center().y()) +
                               QPointF((value == 0 ? -1 : 1) * radius * std::sqrt(0.5), radius * std::sqrt(0.5));
        for (const DisplayItem &item : h.graph.render().items) {
            if (item.kind != DisplayItem::Kind::text || item.textLayout->text() == QStringLiteral("now"))
                continue;
            const QRectF label = item.rect;
            const double dx = std::max({label.left() - marker.x(), 0.0, marker.x() - label.right()});
            const double dy = std::max({label.top() - marker.y(), 0.0, marker.y() - label.bottom()});
            EXPECT_GE(std::hypot(dx, dy), 5.5) << value << " " << item.textLayout->text().toStdString();
            EXPECT_GE(label.top(), ring.center().y()) << item.textLayout->text().toStdString();
        }
    }
}
