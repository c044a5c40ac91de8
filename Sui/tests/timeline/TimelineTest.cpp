// Timeline views and their schedules on the manual clock.
#include "Sui/tests/SuiTestSupport.h"

#include "Sui/views/environment/Refreshable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace sui;
using suitest::Harness;

namespace {

const QDateTime timelineOrigin = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);

std::vector<double> secondsOf(AnyTimelineSchedule::Next next, int count)
{
    std::vector<double> seconds;
    for (int i = 0; i < count; ++i) {
        const std::optional<QDateTime> date = next();
        if (!date)
            break;
        seconds.push_back(double(timelineOrigin.msecsTo(*date)) / 1000.0);
    }
    return seconds;
}

// A schedule of one's own: whatever its offsets say, from the start.
struct Offsets {
    std::vector<double> offsets;
    struct Entries {
        QDateTime last;
        std::vector<double> offsets;
        std::size_t index = 0;
        std::optional<QDateTime> next()
        {
            if (index >= offsets.size())
                return std::nullopt;
            last = last.addMSecs(qint64(offsets[index++] * 1000));
            return last;
        }
    };
    Entries entries(const QDateTime &start, TimelineScheduleMode) const { return Entries{start, offsets}; }
};

} // namespace

TEST(Timeline, SchedulesGiveTheirDates)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char *name;
        AnyTimelineSchedule schedule;
        double start;
        std::vector<double> seconds;
    };
    const std::vector<Case> cases{
        {"periodic", PeriodicTimelineSchedule(timelineOrigin, 1.0), 0, {0, 1, 2}},
        {"periodic keeps its phase", PeriodicTimelineSchedule(timelineOrigin, 1.0), 2.5, {2, 3, 4}},
        {"periodic of no interval", PeriodicTimelineSchedule(timelineOrigin, 0), 5, {0}},
        {"periodic of NaN", PeriodicTimelineSchedule(timelineOrigin, nan), 5, {0}},
        {"explicit", ExplicitTimelineSchedule({timelineOrigin.addSecs(5), timelineOrigin.addSecs(7)}), 0, {5, 7}},
        {"animation", AnimationTimelineSchedule(0.04), 1, {1, 1.04, 1.08}},
        {"animation at the frame rate", AnimationTimelineSchedule(), 0, {0, 0.017, 0.033}},
        {"paused animation", AnimationTimelineSchedule(0.04, true), 1, {1}},
    };
    for (const Case &c : cases) {
        const std::vector<double> seconds =
            secondsOf(c.schedule.entries(timelineOrigin.addMSecs(qint64(c.start * 1000)), TimelineScheduleMode::normal), 3);
        ASSERT_EQ(seconds.size(), c.seconds.size()) << c.name;
        for (std::size_t i = 0; i < seconds.size(); ++i)
            EXPECT_NEAR(seconds[i], c.seconds[i], 0.001) << c.name;
    }
}

namespace {

struct Shown {
    std::vector<QDateTime> dates;
};

struct DateSteps : CustomView {
    QDateTime date;
    State<int> steps{0};
    View body() const
    {
        return Text(QString::number(steps())).onChange<QDateTime>(date, [this](const QDateTime &) { steps = steps() + 1; });
    }
    bool operator==(const DateSteps &) const = default;
};

View recordingTimeline(const AnyTimelineSchedule &schedule, const std::shared_ptr<Shown> &shown)
{
    return TimelineView(schedule, [shown](const TimelineContext &context) {
        shown->dates.push_back(context.date);
        return View(DateSteps{{}, context.date});
    });
}

std::vector<double> shownSeconds(const Shown &shown)
{
    std::vector<double> seconds;
    for (const QDateTime &d : shown.dates)
        seconds.push_back(double(timelineOrigin.msecsTo(d)) / 1000.0);
    return seconds;
}

} // namespace

// The content is built for the date the view appeared, then for each entry as the clock reaches it; the
// content's state lives through the entries.
TEST(Timeline, ContentFollowsTheEntriesOnTheClock)
{
    auto shown = std::make_shared<Shown>();
    Harness h(Text(""));
    h.graph.setEnvironment(suitest::datedOn(h.clock, timelineOrigin));
    h.graph.setRootView(recordingTimeline(ExplicitTimelineSchedule({timelineOrigin.addSecs(2), timelineOrigin.addSecs(4)}), shown));
    h.graph.flush();
    h.at(1.9);
    EXPECT_EQ(shownSeconds(*shown), (std::vector<double>{0}));
    h.at(2);
    h.at(10);
    EXPECT_EQ(shownSeconds(*shown), (std::vector<double>{0, 2, 4}));
    EXPECT_EQ(static_cast<DateSteps *>(h.find("TimelineView")->child(0)->instance())->steps(), 2);
    EXPECT_FALSE(h.graph.nextAlarm()); // nothing left to wait for
}

// Two hosts side by side whose platform services give dates an hour apart: each timeline starts from its own
// host's date and moves on at its entries, and each running text counts from it.
TEST(Timeline, EachHostShowsItsOwnDate)
{
    struct Host {
        QDateTime origin;
        std::shared_ptr<Shown> shown = std::make_shared<Shown>();
        Harness harness{Text("")};
    };
    Host early{timelineOrigin}, late{timelineOrigin.addSecs(3600)};
    for (Host *host : {&early, &late}) {
        host->harness.graph.setEnvironment(suitest::datedOn(host->harness.clock, host->origin));
        host->harness.graph.setRootView(VStack({recordingTimeline(PeriodicTimelineSchedule(timelineOrigin, 60), host->shown),
                                                Text(timelineOrigin, Text::DateStyle::relative)}));
        host->harness.graph.flush();
    }
    for (Host *host : {&early, &late})
        host->harness.at(61);
    EXPECT_EQ(shownSeconds(*early.shown), (std::vector<double>{0, 60}));
    EXPECT_EQ(shownSeconds(*late.shown), (std::vector<double>{3600, 3660}));
    EXPECT_TRUE(suitest::drawnTexts(early.harness.graph).contains("1 minute, 1 second"));
    EXPECT_TRUE(suitest::drawnTexts(late.harness.graph).contains("1 hour, 1 minute"));
}

TEST(Timeline, AClockThatJumpsShowsTheLatestEntryOnce)
{
    auto shown = std::make_shared<Shown>();
    Harness h(Text(""));
    h.graph.setEnvironment(suitest::datedOn(h.clock, timelineOrigin));
    h.graph.setRootView(recordingTimeline(PeriodicTimelineSchedule(timelineOrigin, 0.3), shown));
    h.graph.flush();
    h.at(1.0);
    EXPECT_EQ(shownSeconds(*shown), (std::vector<double>{0, 0.9}));
    EXPECT_NEAR(*h.graph.nextAlarm(), 1.2, 1e-9);
}

// Offsets that do not move the date on would give the same entry forever: the timeline ends there.
TEST(Timeline, DatesThatDoNotMoveOnEndTheTimeline)
{
    for (const std::vector<double> &offsets : {std::vector<double>{}, std::vector<double>{1, 0, 1}, std::vector<double>{1, -1}}) {
        auto shown = std::make_shared<Shown>();
        Harness h(Text(""));
        h.graph.setEnvironment(suitest::datedOn(h.clock, timelineOrigin));
        h.graph.setRootView(recordingTimeline(Offsets{offsets}, shown));
        h.graph.flush();
        h.at(100);
        EXPECT_LE(shown->dates.size(), 2u);
        EXPECT_FALSE(h.graph.nextAlarm());
    }
}
