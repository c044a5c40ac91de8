#include "Sui/containers/ProgressView.h"

#include "Sui/views/colors/Color.h"
#include "Sui/views/layout/Containers.h"
#include "Sui/text/Text.h"
#include "Sui/containers/Timer.h"
#include "Sui/containers/LiveControlParts.h"
#include "Sui/controls/StyledBody.h"
#include "Sui/graph/Node.h"
#include "Sui/render/RenderContext.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/graph/ViewImpl.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace sui {

namespace {

// macOS metrics (Sui/containers/README.md): the bar indicator is AppKit's preferred regular thickness, 14 points,
// with a 6-point rounded track in it; the spinning indicator is AppKit's regular 32 points; a bar offered
// no width is 100 points long (chosen, as the slider's track). Labels stand 4 points from the indicator.
constexpr double barHeight = 14;
constexpr double barTrackThickness = 6;
constexpr double idealBarLength = 100;
constexpr double spinnerSize = 32;
constexpr double progressLabelSpacing = 4;
// A spinner's twelve spokes step round twelve times a second; the indeterminate bar's light sweeps
// across in 1.5 seconds, redrawn thirty times a second.
constexpr int spokes = 12;
constexpr double spinnerStep = 1.0 / 12;
constexpr double barSweep = 1.5;
constexpr double barFrame = 1.0 / 30;

std::optional<double> fractionOf(std::optional<double> value, double total)
{
    if (!value)
        return std::nullopt;
    if (!(total > 0) || !std::isfinite(total) || std::isnan(*value))
        return 0.0;
    return std::clamp(*value / total, 0.0, 1.0);
}

// The indicator itself: a bar or a spinner, determinate (a fraction) or moving with the clock.
class ProgressIndicatorImpl final : public ViewImpl {
public:
    enum class Kind { bar, spinner };
    ProgressIndicatorImpl(Kind kind, std::optional<double> fraction) : m_kind(kind), m_fraction(fraction) {}
    const char *name() const override { return m_kind == Kind::bar ? "ProgressBar" : "ProgressSpinner"; }
    bool sameKind(const ViewImpl &other) const override
    {
        auto o = dynamic_cast<const ProgressIndicatorImpl *>(&other);
        return o && o->m_kind == m_kind && o->m_fraction.has_value() == m_fraction.has_value();
    }
    bool equals(const ViewImpl &other) const override
    {
        auto o = dynamic_cast<const ProgressIndicatorImpl *>(&other);
        return o && o->m_kind == m_kind && o->m_fraction == m_fraction;
    }
    Size sizeThatFits(Node &, const ProposedSize &proposal) const override
    {
        if (m_kind == Kind::spinner)
            return Size(spinnerSize, spinnerSize);
        const double width = proposal.width ? std::max(0.0, *proposal.width) : idealBarLength;
        return Size(std::isfinite(width) ? width : idealBarLength, barHeight);
    }
    void didMount(Node &node) const override
    {
        if (!m_fraction)
            liveparts::redrawEvery(node, m_kind == Kind::bar ? barFrame : spinnerStep);
    }
    void render(Node &node, RenderContext &context) const override
    {
        const Rect bounds(Point(0, 0), node.presentedFrame().size());
        const ColorScheme scheme = node.environment().get(env::colorScheme);
        const double now = node.graph().now();
        if (m_kind == Kind::bar)
            renderBar(node, context, bounds, scheme, now);
        else
            renderSpinner(node, context, bounds, scheme, now);
    }

private:
    void renderBar(Node &node, RenderContext &context, const Rect &bounds, ColorScheme scheme, double now) const
    {
        const QRectF track(0, (bounds.height() - barTrackThickness) / 2, bounds.width(), barTrackThickness);
        QPainterPath groove;
        groove.addRoundedRect(track, barTrackThickness / 2, barTrackThickness / 2);
        context.fillPath(groove, scheme == ColorScheme::dark ? QColor(255, 255, 255, 30) : QColor(0, 0, 0, 25));
        QRectF done = track;
        if (m_fraction) {
            done.setWidth(track.width() * *m_fraction);
        } else {
            // A light a third of the track long sweeping from the leading to the trailing end.
            const double phase = std::fmod(now, barSweep) / barSweep;
            const double length = track.width() / 3;
            done = QRectF(-length + phase * (track.width() + length), track.y(), length, barTrackThickness);
            done = done.intersected(track);
        }
        if (done.width() <= 0)
            return;
        QPainterPath filled;
        filled.addRoundedRect(done, barTrackThickness / 2, barTrackThickness / 2);
        context.fillPath(filled.intersected(groove), liveparts::fillBrush(node, bounds));
    }
    void renderSpinner(Node &node, RenderContext &context, const Rect &bounds, ColorScheme scheme, double now) const
    {
        const QPointF centre = bounds.center();
        const double radius = std::min(bounds.width(), bounds.height()) / 2;
        const QColor grey = scheme == ColorScheme::dark ? QColor(255, 255, 255) : QColor(0, 0, 0);
        if (m_fraction) {
            // A pie in a ring, as AppKit draws its determinate spinning indicator.
            QPainterPath ring;
            ring.addEllipse(centre, radius - 0.5, radius - 0.5);
            QColor line = grey;
            line.setAlphaF(0.25);
            context.strokePath(ring, QPen(line, 1));
            if (*m_fraction > 0) {
                const double r = radius - 2.5;
                QPainterPath pie;
                pie.moveTo(centre);
                pie.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 90, -360 * *m_fraction);
                pie.closeSubpath();
                context.fillPath(pie, liveparts::fillBrush(node, bounds));
            }
            return;
        }
        // Twelve spokes; the leading one darkest, each one behind it lighter.
        const int lead = int(std::floor(now / spinnerStep)) % spokes;
        const double inner = radius * 0.45;
        const double width = radius * 0.16;
        for (int i = 0; i < spokes; ++i) {
            const double angle = 2 * M_PI * i / spokes - M_PI / 2;
            const int behind = (lead - i + spokes) % spokes;
            QColor c = grey;
            c.setAlphaF(0.75 - 0.6 * behind / (spokes - 1));
            const QPointF direction(std::cos(angle), std::sin(angle));
            QPainterPath spoke;
            spoke.moveTo(centre + direction * inner);
            spoke.lineTo(centre + direction * (radius - width / 2));
            QPen pen(c, width);
            pen.setCapStyle(Qt::RoundCap);
            context.strokePath(spoke, pen);
        }
    }
    Kind m_kind;
    std::optional<double> m_fraction;
};

View progressIndicator(ProgressIndicatorImpl::Kind kind, std::optional<double> fraction)
{
    return View(std::make_shared<ProgressIndicatorImpl>(kind, fraction));
}

View currentValue(const View &label) { return label.font(Font::subheadline).foregroundColor(Color::secondary); }

// What a progress view was made from: its fraction or a time interval, and its labels.
struct ProgressSource {
    std::optional<double> fraction;
    std::optional<View> label;
    std::optional<View> currentValueLabel;
    // A time interval counting up or down (`from` to `to`).
    std::optional<std::pair<QDateTime, QDateTime>> interval = {};
    bool countsDown = false;
};

// "m:ss", or "h:mm:ss" from an hour up, as a timer text shows a span.
QString spanText(qint64 seconds)
{
    seconds = std::max<qint64>(0, seconds);
    const qint64 h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    if (h > 0)
        return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
}

// The progress view: builds its configuration (for an interval, from the date now, and again each
// second) and its body with the innermost style set around it; that body sees the styles outside it.
class ProgressViewImpl final : public ViewImpl {
public:
    explicit ProgressViewImpl(ProgressSource source) : m_source(std::move(source)) {}
    const char *name() const override { return "ProgressView"; }
    bool equals(const ViewImpl &) const override { return false; }
    void updateChildren(Node &node) const override
    {
        ProgressViewStyleConfiguration configuration(m_source.fraction, m_source.label, m_source.currentValueLabel);
        if (m_source.interval)
            configureInterval(node, configuration);
        std::vector<AnyStyle<ProgressViewStyleConfiguration>> styles = node.environment().get(env::progressViewStyles);
        AnyStyle<ProgressViewStyleConfiguration> style;
        if (!styles.empty()) {
            style = styles.back();
            styles.pop_back();
        }
        EnvironmentValues environment = node.environment();
        environment.set(env::progressViewStyles, styles);
        const View body = makeStyledBody(
            node, [&] { return style.isAutomatic() ? DefaultProgressViewStyle().makeBody(configuration) : style.makeBody(configuration); });
        node.updateChild(0, body, environment);
    }

private:
    void configureInterval(Node &node, ProgressViewStyleConfiguration &configuration) const
    {
        const auto &[from, to] = *m_source.interval;
        const QDateTime now = dateNow(node.environment());
        const double span = double(from.msecsTo(to)) / 1000;
        const double passed = double(from.msecsTo(now)) / 1000;
        double fraction = span > 0 ? std::clamp(passed / span, 0.0, 1.0) : 1.0;
        if (m_source.countsDown)
            fraction = 1 - fraction;
        configuration.fractionCompleted = fraction;
        if (!configuration.currentValueLabel) {
            // A count-down shows a second until it is wholly gone, a count-up only the whole seconds passed.
            const double left = std::max(0.0, span - std::max(0.0, passed));
            const qint64 shownLeft = qint64(std::ceil(left));
            const qint64 gone = qint64(std::floor(std::clamp(passed, 0.0, std::max(0.0, span))));
            configuration.currentValueLabel = Text(spanText(m_source.countsDown ? shownLeft : gone));
        }
        // Again at the next whole second of the interval while it runs.
        ViewGraph &graph = node.graph();
        graph.removeAlarms(&node);
        if (now < to) {
            const double untilNextSecond = 1 - std::fmod(std::max(0.0, passed), 1.0);
            graph.addAlarm(&node, graph.clock().now() + untilNextSecond, [&node] { node.setNeedsUpdate(); });
        }
    }
    ProgressSource m_source;
};

View progressView(ProgressSource source) { return View(std::make_shared<ProgressViewImpl>(std::move(source))); }

} // namespace

ProgressViewStyleConfiguration::ProgressViewStyleConfiguration(std::optional<double> fraction, std::optional<View> label,
                                                               std::optional<View> currentValueLabel)
    : fractionCompleted(fraction), label(std::move(label)), currentValueLabel(std::move(currentValueLabel))
{
}

const DefaultProgressViewStyle ProgressViewStyle::automatic{};
const LinearProgressViewStyle ProgressViewStyle::linear{};
const CircularProgressViewStyle ProgressViewStyle::circular{};

View DefaultProgressViewStyle::makeBody(const ProgressViewStyleConfiguration &configuration) const
{
    if (configuration.fractionCompleted)
        return LinearProgressViewStyle().makeBody(configuration);
    return CircularProgressViewStyle().makeBody(configuration);
}

// The label above the bar, the current value below it, all leading-aligned.
View LinearProgressViewStyle::makeBody(const ProgressViewStyleConfiguration &configuration) const
{
    ViewList rows;
    if (configuration.label)
        rows.push_back(*configuration.label);
    rows.push_back(progressIndicator(ProgressIndicatorImpl::Kind::bar, configuration.fractionCompleted));
    if (configuration.currentValueLabel)
        rows.push_back(currentValue(*configuration.currentValueLabel));
    return VStack({.alignment = HorizontalAlignment::leading, .spacing = progressLabelSpacing}, rows);
}

// The spinner with its labels centred below it.
View CircularProgressViewStyle::makeBody(const ProgressViewStyleConfiguration &configuration) const
{
    ViewList rows{progressIndicator(ProgressIndicatorImpl::Kind::spinner, configuration.fractionCompleted)};
    if (configuration.label)
        rows.push_back(*configuration.label);
    if (configuration.currentValueLabel)
        rows.push_back(currentValue(*configuration.currentValueLabel));
    return VStack({.spacing = progressLabelSpacing}, rows);
}

View ProgressView(const ProgressViewLabels &labels) { return progressView({std::nullopt, labels.label, labels.currentValueLabel}); }

View ProgressView(const QString &title) { return progressView({std::nullopt, Text(title), std::nullopt}); }

View ProgressView(const char *titleKey) { return progressView({std::nullopt, Text(titleKey), std::nullopt}); }

View ProgressView(std::optional<double> value, double total, const ProgressViewLabels &labels)
{
    return progressView({fractionOf(value, total), labels.label, labels.currentValueLabel});
}

View ProgressView(const QString &title, std::optional<double> value, double total)
{
    return progressView({fractionOf(value, total), Text(title), std::nullopt});
}

View ProgressView(const char *titleKey, std::optional<double> value, double total)
{
    return progressView({fractionOf(value, total), Text(titleKey), std::nullopt});
}

View ProgressView(const Progress &progress)
{
    return progressView(
        {progress.fractionCompleted(), Text(progress.localizedDescription()), Text(progress.localizedAdditionalDescription())});
}

View ProgressView(const ProgressViewStyleConfiguration &configuration)
{
    return progressView({configuration.fractionCompleted, configuration.label, configuration.currentValueLabel});
}

View ProgressView(const QDateTime &from, const QDateTime &to, bool countsDown, const ProgressViewLabels &labels)
{
    ProgressSource source{std::nullopt, labels.label, labels.currentValueLabel};
    source.interval = std::make_pair(from, to);
    source.countsDown = countsDown;
    return progressView(std::move(source));
}

View ContainerModifiers::progressViewStyle(const AnyStyle<ProgressViewStyleConfiguration> &style) const
{
    auto stored = std::make_shared<const AnyStyle<ProgressViewStyleConfiguration>>(style);
    return self().environmentEntry(
        [stored](EnvironmentValues &values) {
            auto styles = values.get(env::progressViewStyles);
            styles.push_back(*stored);
            values.set(env::progressViewStyles, std::move(styles));
        },
        stored,
        [](const void *a, const void *b) {
            return *static_cast<const AnyStyle<ProgressViewStyleConfiguration> *>(a) ==
                   *static_cast<const AnyStyle<ProgressViewStyleConfiguration> *>(b);
        },
        "progressViewStyle");
}

} // namespace sui
