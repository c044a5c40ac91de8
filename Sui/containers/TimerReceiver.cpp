#include "Sui/containers/Timer.h"

#include "Sui/views/View.h"
#include "Sui/environment/PlatformServices.h"
#include "Sui/graph/Node.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/graph/ViewImpl.h"
#include "Sui/layout/LayoutSupport.h"

#include <algorithm>
#include <cmath>

namespace sui {

namespace {

// Foundation takes an interval of 0 or below as 0.1 milliseconds.
constexpr double shortestInterval = 0.0001;

double usableInterval(double interval)
{
    if (!std::isfinite(interval))
        return interval > 0 ? 1e9 : shortestInterval;
    return std::max(interval, shortestInterval);
}

// The date of node's host at a time of its graph's clock.
QDateTime dateAt(const Node &node, double time)
{
    return dateNow(node.environment()).addMSecs(qint64(std::llround((time - node.graph().clock().now()) * 1000)));
}

struct Subscription {
    bool active = false;
    double interval = 0;
    double start = 0;
    std::int64_t fired = 0;
};

// onReceive(timer): the subscription lives in the node, so it outlasts evaluations of the body.
class TimerReceiver final : public PassThrough<TimerReceiver> {
public:
    TimerReceiver(const View &content, TimerPublisher timer, std::function<void(const QDateTime &)> action)
        : PassThrough(content), m_timer(timer), m_action(std::move(action))
    {
    }
    const char *name() const override { return "onReceive"; }
    bool sameParameters(const ModifierImpl &) const override { return false; }
    void updateChildren(Node &node) const override
    {
        Subscription &s = node.storage<Subscription>();
        const double interval = usableInterval(m_timer.interval);
        if (!s.active || s.interval != interval) {
            node.graph().removeAlarms(&node);
            s = {true, interval, node.graph().clock().now(), 0};
            schedule(node);
        }
        ModifierImpl::updateChildren(node);
    }

private:
    static void schedule(Node &node)
    {
        const Subscription &s = node.storage<Subscription>();
        node.graph().addAlarm(&node, s.start + double(s.fired + 1) * s.interval, [&node] { fire(node); });
    }
    static void fire(Node &node)
    {
        Subscription &s = node.storage<Subscription>();
        ++s.fired;
        const double time = s.start + double(s.fired) * s.interval;
        schedule(node);
        auto receiver = dynamic_cast<const TimerReceiver *>(&node.view());
        if (!receiver)
            return;
        const std::function<void(const QDateTime &)> action = receiver->m_action;
        action(dateAt(node, time));
    }
    TimerPublisher m_timer;
    std::function<void(const QDateTime &)> m_action;
};

} // namespace

const RunLoop RunLoop::main{};

TimerPublisher Timer::publish(double every, const RunLoop &, RunLoopMode) { return TimerPublisher{every, std::nullopt}; }

TimerPublisher Timer::publish(double every, std::optional<double> tolerance, const RunLoop &, RunLoopMode)
{
    return TimerPublisher{every, tolerance};
}

QDateTime dateNow(const PlatformServices &services) { return services.date ? services.date() : QDateTime::currentDateTimeUtc(); }

QDateTime dateNow(const EnvironmentValues &environment) { return dateNow(platformServicesOf(environment)); }

QDateTime dateNow() { return dateNow(currentPlatformServices()); }

View ContainerModifiers::onReceive(const TimerPublisher &timer, std::function<void(const QDateTime &)> action) const
{
    return View(std::make_shared<TimerReceiver>(self(), timer, std::move(action)));
}

} // namespace sui
