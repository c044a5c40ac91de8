#include "Sui/timeline/TimelineView.h"

#include "Sui/containers/Timer.h"
#include "Sui/graph/Node.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/graph/ViewImpl.h"
#include "Sui/state/ReadScope.h"

namespace sui {

namespace {

// Entries read past in one step at most: a schedule whose dates crowd together cannot hold the GUI.
constexpr int entriesPerStep = 10000;

struct Timeline {
    bool started = false;
    AnyTimelineSchedule::Next next;
    QDateTime shown; // the date the content is built for
    std::optional<QDateTime> last; // the latest date the entries gave
    std::optional<QDateTime> coming; // the first entry after the date shown
};

class TimelineViewImpl final : public ViewImpl {
public:
    TimelineViewImpl(AnyTimelineSchedule schedule, std::function<View(const TimelineContext &)> content)
        : m_schedule(std::move(schedule)), m_content(std::move(content))
    {
    }
    const char *name() const override { return "TimelineView"; }
    void updateChildren(Node &node) const override
    {
        Timeline &timeline = node.storage<Timeline>();
        if (!timeline.started) {
            timeline.started = true;
            timeline.shown = dateNow(node.environment());
            timeline.next = m_schedule.entries(timeline.shown, TimelineScheduleMode::normal);
            moveOn(node, timeline.shown);
        }
        // The content reads state as a body does: a change builds it again.
        const View content = [&] {
            ReadScope reads(node, &node.environment());
            return m_content(TimelineContext{timeline.shown, TimelineContext::Cadence::live});
        }();
        node.updateChild(0, content, node.environment());
    }
    std::optional<double> explicitAlignment(Node &node, const AlignmentKey *key, const Size &size) const override
    {
        Node *content = node.child(0);
        return content ? content->explicitAlignment(key, size) : std::nullopt;
    }

private:
    // Shows the latest entry not after `now` and waits for the one after it.
    static void moveOn(Node &node, const QDateTime &now)
    {
        Timeline &timeline = node.storage<Timeline>();
        for (int read = 0; read < entriesPerStep; ++read) {
            if (!timeline.coming) {
                if (!timeline.next)
                    return;
                std::optional<QDateTime> entry = timeline.next();
                if (!entry || !entry->isValid() || (timeline.last && *entry <= *timeline.last)) {
                    timeline.next = nullptr; // the end, or a date that does not move on
                    return;
                }
                timeline.last = entry;
                timeline.coming = entry;
            }
            if (*timeline.coming > now) {
                const double wait = double(now.msecsTo(*timeline.coming)) / 1000.0;
                ViewGraph &graph = node.graph();
                graph.addAlarm(&node, graph.clock().now() + wait, [&node] { arrive(node); });
                return;
            }
            timeline.shown = *timeline.coming;
            timeline.coming.reset();
        }
    }
    static void arrive(Node &node)
    {
        Timeline &timeline = node.storage<Timeline>();
        if (!timeline.coming)
            return;
        timeline.shown = *timeline.coming;
        timeline.coming.reset();
        moveOn(node, std::max(dateNow(node.environment()), timeline.shown));
        node.setNeedsUpdate();
    }

    AnyTimelineSchedule m_schedule;
    std::function<View(const TimelineContext &)> m_content;
};

} // namespace

View TimelineView(const AnyTimelineSchedule &schedule, std::function<View(const TimelineContext &)> content)
{
    return View(std::make_shared<TimelineViewImpl>(schedule, std::move(content)));
}

} // namespace sui
