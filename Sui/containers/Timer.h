#pragma once

#include <QDateTime>

#include <optional>

namespace sui {

class EnvironmentValues;
struct PlatformServices;

// The run loop and mode a timer is scheduled in. Every timer runs on the GUI thread's event loop and keeps
// firing while a menu is open or a scroll bar is dragged, so both name where SwiftUI code schedules one.
enum class RunLoopMode { defaultMode, common };
struct RunLoop {
    static const RunLoop main;
    bool operator==(const RunLoop &) const = default;
};

// A publisher of the date every `interval` seconds of Sui's clock: `Timer::publish(1.0, RunLoop::main,
// RunLoopMode::common).autoconnect()`, received with `.onReceive(timer, action)`. A subscription belongs
// to the view's place in the graph: it starts when the view appears, fires at whole multiples of the
// interval from there, keeps its phase when a body is evaluated again (even when the body makes a new
// publisher of the same interval) and stops when the view goes. An interval of 0 or below is 0.1
// milliseconds, as Foundation's timers take it.
struct TimerPublisher {
    double interval = 1;
    std::optional<double> tolerance = {};
    TimerPublisher autoconnect() const { return *this; }
    bool operator==(const TimerPublisher &) const = default;
};

struct Timer {
    static TimerPublisher publish(double every, const RunLoop &on = RunLoop::main, RunLoopMode in = RunLoopMode::common);
    static TimerPublisher publish(double every, std::optional<double> tolerance, const RunLoop &on, RunLoopMode in);
};

// Foundation's `Date.now` as services give it (PlatformServices::date): the wall clock unless they tie it to a
// clock of their own.
QDateTime dateNow(const PlatformServices &services);
// The date now for the views under environment: the date of its platform services.
QDateTime dateNow(const EnvironmentValues &environment);
// The date now for the body being evaluated (currentPlatformServices()); outside a body, the wall clock. An
// action that runs later reads the date of the services it captured in the body.
QDateTime dateNow();

} // namespace sui
