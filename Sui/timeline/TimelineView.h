#pragma once

#include "Sui/views/View.h"

#include <QDateTime>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace sui {

enum class TimelineScheduleMode { normal, lowFrequency };

// What a timeline view's content is built for: the date of the entry it shows.
struct TimelineContext {
    enum class Cadence { live, seconds, minutes };
    QDateTime date;
    Cadence cadence = Cadence::live;
};

// A schedule is any value with `Entries entries(const QDateTime &startDate, TimelineScheduleMode mode)
// const` whose Entries give the dates one by one with `std::optional<QDateTime> next()` (none ends them).
class AnyTimelineSchedule {
public:
    using Next = std::function<std::optional<QDateTime>()>;
    template <typename S>
    AnyTimelineSchedule(S schedule) // NOLINT: any schedule converts, as SwiftUI's generic parameter takes it
        : m_entries([schedule](const QDateTime &start, TimelineScheduleMode mode) -> Next {
              auto entries = std::make_shared<decltype(schedule.entries(start, mode))>(schedule.entries(start, mode));
              return [entries] { return entries->next(); };
          })
    {
    }
    Next entries(const QDateTime &start, TimelineScheduleMode mode) const { return m_entries(start, mode); }

private:
    std::function<Next(const QDateTime &, TimelineScheduleMode)> m_entries;
};

// Entries every `interval` seconds from `startDate`: the latest one not after the timeline's start, then
// on from there. An interval that is not a positive number gives the start date alone.
struct PeriodicTimelineSchedule {
    QDateTime startDate;
    double interval = 1;
    PeriodicTimelineSchedule(const QDateTime &from, double by) : startDate(from), interval(by) {}
    struct Entries {
        QDateTime first;
        double interval;
        long long index = 0;
        bool ended = false;
        std::optional<QDateTime> next();
    };
    Entries entries(const QDateTime &start, TimelineScheduleMode mode) const;
};

// The given dates, in order.
struct ExplicitTimelineSchedule {
    std::vector<QDateTime> dates;
    explicit ExplicitTimelineSchedule(std::vector<QDateTime> d) : dates(std::move(d)) {}
    struct Entries {
        std::vector<QDateTime> dates;
        std::size_t index = 0;
        std::optional<QDateTime> next();
    };
    Entries entries(const QDateTime &start, TimelineScheduleMode mode) const;
};

// Entries as often as the display refreshes (60 a second) or every `minimumInterval` seconds if that is
// longer; paused, the start date alone.
struct AnimationTimelineSchedule {
    std::optional<double> minimumInterval;
    bool paused = false;
    explicit AnimationTimelineSchedule(std::optional<double> minimumInterval = std::nullopt, bool paused = false)
        : minimumInterval(minimumInterval), paused(paused)
    {
    }
    PeriodicTimelineSchedule::Entries entries(const QDateTime &start, TimelineScheduleMode mode) const;
};

// A view that builds its content again at each date of its schedule, on its graph's clock and its host's
// date (`dateNow`). It first shows its content for the date it appeared; each later entry rebuilds it for
// that entry's date. Its place keeps the schedule's entries while it lives (a new schedule value from
// a body evaluated again does not restart them; give the view a new `id` for that). Dates that do not
// come after the one before end the timeline, so a schedule that never moves on cannot hold the GUI.
View TimelineView(const AnyTimelineSchedule &schedule, std::function<View(const TimelineContext &)> content);

} // namespace sui
