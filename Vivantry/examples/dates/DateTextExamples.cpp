// Texts of dates: one moment in each date style, ranges and an interval of dates, and timers that count down
// to a pause or up from the moment the example was built.
#include "Vivantry/runtime/ExampleRegistration.h"

#include "Sui/Sui.h"
#include "Sui/environment/PlatformServices.h"

using namespace sui;

namespace vivantry {

namespace {

Text labelled(const char *label, const Text &value) { return Text(label).fontWeight(Font::Weight::heavy) + value; }

} // namespace

struct EV_11_0_Text3 {
    QDateTime now = dateNow();
    View body() const
    {
        return VStack({.alignment = HorizontalAlignment::leading, .spacing = 20},
                      {
                          labelled("Time: ", Text(now, Text::DateStyle::time)),
                          labelled("Date: ", Text(now, Text::DateStyle::date)),
                          labelled("Relative: ", Text(now, Text::DateStyle::relative)),
                          labelled("Offset: ", Text(now, Text::DateStyle::offset)),
                          labelled("Timer: ", Text(now, Text::DateStyle::timer)),
                      });
    }
};
VIVANTRY_EXAMPLE(EV_11_0_Text3);

struct EV_11_0_Text4 {
    QDateTime yesterday = dateNow().addDays(-1);
    QDateTime tomorrow = dateNow().addDays(1);
    QDateTime oneHourAgo = dateNow().addSecs(-3600);
    QDateTime now = dateNow();
    View body() const
    {
        return VStack({.alignment = HorizontalAlignment::center, .spacing = 20},
                      {
                          Text("A range between yesterday and tomorrow: ") + Text(DateRange{yesterday, tomorrow}),
                          Text("A range between an hour ago and now: ") + Text(DateRange{oneHourAgo, now}),
                      });
    }
};
VIVANTRY_EXAMPLE(EV_11_0_Text4);

struct EV_11_0_Text7 {
    DateInterval interval{dateNow(), 120};
    View body() const { return Text(interval).font(Font::largeTitle); }
};
VIVANTRY_EXAMPLE(EV_11_0_Text7);

struct EV_13_0_Text11a {
    State<bool> reset{false};
    State<double> timerSeconds{3630.0};
    View body() const
    {
        const auto timer = [this](bool showsHours) {
            const QDateTime now = dateNow();
            const qint64 seconds = qint64(timerSeconds() * 1000);
            return Text(TimerInterval{.timerInterval = {now, now.addMSecs(seconds)},
                                      .pauseTime = now.addMSecs(seconds - 60000),
                                      .countsDown = true,
                                      .showsHours = showsHours});
        };
        return VStack({.alignment = HorizontalAlignment::center, .spacing = 10},
                      {
                          HStack({.alignment = VerticalAlignment::center, .spacing = 20}, {timer(false), timer(true)}).id(reset()),
                          Button("Reset Timers", [this] { reset = !reset(); }).buttonStyle(ButtonStyle::bordered),
                      });
    }
};
VIVANTRY_EXAMPLE(EV_13_0_Text11a);

struct EV_13_0_Text11b {
    State<QDateTime> from{dateNow()};
    State<QDateTime> to{dateNow().addSecs(3600)};
    State<std::optional<QDateTime>> pause{dateNow().addSecs(15)};
    View body() const
    {
        return VStack({.alignment = HorizontalAlignment::center, .spacing = 10},
                      {
                          HStack({.alignment = VerticalAlignment::center, .spacing = 20},
                                 {
                                     Text(TimerInterval{
                                         .timerInterval = {from(), to()}, .pauseTime = pause(), .countsDown = false, .showsHours = true}),
                                 }),
                          Button("Resume",
                                 [this, services = currentPlatformServices()] {
                                     if (pause() && !(dateNow(services) < *pause()))
                                         pause = std::nullopt;
                                 })
                              .buttonStyle(ButtonStyle::bordered)
                              .disabled(!pause()),
                      });
    }
};
VIVANTRY_EXAMPLE(EV_13_0_Text11b);

} // namespace vivantry
