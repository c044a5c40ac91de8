// The built-in progress view styles: each shown on an indeterminate progress view and on a determinate one
// that counts once a second from 0 to 8 and starts over, and the two styles side by side.
#include "Vivantry/runtime/CountingTimer.h"
#include "Vivantry/runtime/ExampleRegistration.h"

#include "Sui/Sui.h"

using namespace sui;

namespace vivantry {

namespace {

QString copying(double value, double total) { return QString("Copying file %1 of %2").arg(qint64(value)).arg(qint64(total)); }

// The body every member shares, with its style and the name its headings give it.
View styleExample(const State<double> &value, double total, const TimerPublisher &timer,
                  const AnyStyle<ProgressViewStyleConfiguration> &style, const QString &styleName)
{
    return VStack({.spacing = 50},
                  {
                      VStack({.spacing = 10},
                             {
                                 Text("Indeterminate " + styleName),
                                 ProgressView().progressViewStyle(style),
                             }),
                      VStack({.spacing = 10},
                             {
                                 Text("Determinate " + styleName),
                                 ProgressView(copying(value(), total), value(), total).progressViewStyle(style),
                             }),
                  })
        .frame({.width = 300})
        .onReceive(timer, [value, total](const QDateTime &) { countUp(value, total, 0); });
}

} // namespace

struct EV_11_0_DefaultProgressViewStyle {
    State<double> value{0};
    double total = 8;
    TimerPublisher timer = everySecond();
    View body() const { return styleExample(value, total, timer, DefaultProgressViewStyle(), "DefaultProgressViewStyle"); }
};
VIVANTRY_EXAMPLE(EV_11_0_DefaultProgressViewStyle);

struct EV_11_0_LinearProgressViewStyle {
    State<double> value{0};
    double total = 8;
    TimerPublisher timer = everySecond();
    View body() const { return styleExample(value, total, timer, LinearProgressViewStyle(), "LinearProgressViewStyle"); }
};
VIVANTRY_EXAMPLE(EV_11_0_LinearProgressViewStyle);

struct EV_11_0_CircularProgressViewStyle {
    State<double> value{0};
    double total = 8;
    TimerPublisher timer = everySecond();
    View body() const { return styleExample(value, total, timer, CircularProgressViewStyle(), "CircularProgressViewStyle"); }
};
VIVANTRY_EXAMPLE(EV_11_0_CircularProgressViewStyle);

struct EV_11_0_EnumAutomaticProgressViewStyle {
    State<double> value{0};
    double total = 8;
    TimerPublisher timer = everySecond();
    View body() const { return styleExample(value, total, timer, ProgressViewStyle::automatic, "DefaultProgressViewStyle"); }
};
VIVANTRY_EXAMPLE(EV_11_0_EnumAutomaticProgressViewStyle);

struct EV_11_0_EnumLinearProgressViewStyle {
    State<double> value{0};
    double total = 8;
    TimerPublisher timer = everySecond();
    View body() const { return styleExample(value, total, timer, ProgressViewStyle::linear, "LinearProgressViewStyle"); }
};
VIVANTRY_EXAMPLE(EV_11_0_EnumLinearProgressViewStyle);

struct EV_11_0_EnumCircularProgressViewStyle {
    State<double> value{0};
    double total = 8;
    TimerPublisher timer = everySecond();
    View body() const { return styleExample(value, total, timer, ProgressViewStyle::circular, "CircularProgressViewStyle"); }
};
VIVANTRY_EXAMPLE(EV_11_0_EnumCircularProgressViewStyle);

struct SV_ProgressView_progressViewStyle {
    State<double> value{0};
    double total = 8;
    TimerPublisher timer = everySecond();
    View body() const
    {
        return HStack({.spacing = 40},
                      {
                          VStack({.spacing = 30},
                                 {
                                     VStack({.spacing = 10},
                                            {
                                                ProgressView().progressViewStyle(CircularProgressViewStyle()),
                                                Text("CircularProgressViewStyle()"),
                                            }),
                                     VStack({.spacing = 10},
                                            {
                                                ProgressView().progressViewStyle(LinearProgressViewStyle()),
                                                Text("LinearProgressViewStyle()"),
                                            }),
                                 })
                              .frame({.width = 200}),
                          VStack({.spacing = 30},
                                 {
                                     VStack({.spacing = 10},
                                            {
                                                ProgressView(value(), total).progressViewStyle(CircularProgressViewStyle()),
                                                Text("CircularProgressViewStyle()"),
                                            }),
                                     VStack({.spacing = 10},
                                            {
                                                ProgressView(value(), total).progressViewStyle(LinearProgressViewStyle()),
                                                Text("LinearProgressViewStyle()"),
                                            }),
                                 })
                              .frame({.width = 200}),
                      })
            .padding(20)
            .onReceive(timer, [this](const QDateTime &) { countUp(value, total, 0); });
    }
};
VIVANTRY_EXAMPLE(SV_ProgressView_progressViewStyle);

struct SV_ProgressViewStyle_Style {
    State<double> value{0};
    Progress progress = Progress(8);
    double total = 8;
    TimerPublisher timer = everySecond();
    std::vector<GridItem> columns = {
        GridItem::fixed(100, 20, Alignment::top),
        GridItem::fixed(200, 40, Alignment::top),
        GridItem::fixed(200, 40, Alignment::top),
        GridItem::fixed(200, 20, Alignment::top),
    };

    struct MyProgressViewStyle {
        struct ClipShape {
            double pct = 0;
            Path path(const Rect &rect) const
            {
                Path path;
                path.addRect(Rect(0, 0, pct * rect.width(), rect.height()));
                return path;
            }
            double animatableData() const { return pct; }
            void setAnimatableData(double value) { pct = value; }
        };
        struct DeterminateView {
            ProgressViewStyleConfiguration configuration;
            View body() const
            {
                const auto &label = configuration.label;
                const auto &current = configuration.currentValueLabel;
                View content;
                if (label && current)
                    content = HStack({*label, Spacer(), *current});
                else if (current)
                    content = *current;
                else if (label)
                    content = *label;
                else
                    content = Text(QString::asprintf("%.1f %%", configuration.fractionCompleted.value_or(0) * 100));
                return VStack({content})
                    .padding(EdgeSet::vertical(), 5)
                    .padding(EdgeSet::horizontal(), 10)
                    .background(Capsule().stroke(Color::blue, 1))
                    .background(Capsule()
                                    .fill(Color::blue.opacity(0.5))
                                    .clipShape(Shape(ClipShape{configuration.fractionCompleted.value_or(0)}))
                                    .transaction([](Transaction &t) {
                                        if (!t.disablesAnimations)
                                            t.animation = Animation::spring(0.55, 0.825, 0);
                                    }));
            }
        };
        struct IndeterminateView {
            State<Angle> rotation{Angle::fromRadians(0)};
            ProgressViewStyleConfiguration configuration;
            View body() const
            {
                return VStack({
                    Image::systemName("hourglass").font(Font::largeTitle).rotationEffect(rotation(), UnitPoint::center).onAppear([this] {
                        withAnimation(Animation::linear(2.0).repeatForever(false), [this] { rotation = Angle::fromRadians(2 * M_PI); });
                    }),
                    configuration.currentValueLabel.value_or(EmptyView()),
                    configuration.label.value_or(EmptyView()),
                });
            }
        };
        View makeBody(const ProgressViewStyleConfiguration &configuration) const
        {
            return If(!configuration.fractionCompleted.has_value(), IndeterminateView{.configuration = configuration},
                      DeterminateView{configuration});
        }
    };

    View fourViews() const
    {
        return Group({
            ProgressView(),
            ProgressView(value(), total),
            ProgressView(QString("Copying file %1 of %2").arg(qint64(value())).arg(qint64(total)), value(), total),
            ProgressView(progress),
        });
    }

    View body() const
    {
        return LazyVGrid({.columns = columns, .alignment = HorizontalAlignment::center, .spacing = 40},
                         {
                             fourViews().progressViewStyle(DefaultProgressViewStyle()),
                             fourViews().progressViewStyle(MyProgressViewStyle()),
                         })
            .padding(20)
            .onReceive(timer, [this](const QDateTime &) { tick(); });
    }
    void tick() const
    {
        value = value() + 1;
        progress.setCompletedUnitCount(progress.completedUnitCount() + 1);
        if (value() > total) {
            value = 0;
            progress.setCompletedUnitCount(0);
        }
    }
};
VIVANTRY_EXAMPLE(SV_ProgressViewStyle_Style);

} // namespace vivantry
