#include "Sui/containers/Gauge.h"

#include "Sui/views/colors/Color.h"
#include "Sui/views/layout/Containers.h"
#include "Sui/containers/LiveControlParts.h"
#include "Sui/controls/StyledBody.h"
#include "Sui/graph/Node.h"
#include "Sui/render/RenderContext.h"
#include "Sui/graph/ViewImpl.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace sui {

namespace {

// Gauge metrics (Sui/containers/README.md). Apple publishes none for macOS; these are Sui's, after the accessory
// gauges of watchOS and widgets: a circular gauge 58 points across with a 6-point ring, its open ring
// leaving a quarter turn at the bottom; linear gauges a 6-point track (accessory ones with an 11-point
// marker). A linear gauge offered no width is 100 points long (chosen, as the slider's track).
constexpr double circleSize = 58;
constexpr double ringWidth = 6;
constexpr double openGap = 90; // degrees left open at the bottom of the accessory circular gauge
constexpr double gaugeTrackThickness = 6;
constexpr double markerSize = 11;
constexpr double idealLength = 100;
constexpr double gaugeLabelSpacing = 4;

enum class GaugeShape { ring, openRing, bar, markedBar };

// The drawn part of a gauge: a ring or a bar, filled up to the value or marked at it.
class GaugeIndicatorImpl final : public ViewImpl {
public:
    GaugeIndicatorImpl(GaugeShape shape, double fraction) : m_shape(shape), m_fraction(fraction) {}
    const char *name() const override { return "GaugeIndicator"; }
    bool equals(const ViewImpl &other) const override
    {
        auto o = dynamic_cast<const GaugeIndicatorImpl *>(&other);
        return o && o->m_shape == m_shape && o->m_fraction == m_fraction;
    }
    Size sizeThatFits(Node &, const ProposedSize &proposal) const override
    {
        if (m_shape == GaugeShape::ring || m_shape == GaugeShape::openRing)
            return Size(circleSize, circleSize);
        const double width = proposal.width && std::isfinite(*proposal.width) ? std::max(0.0, *proposal.width) : idealLength;
        return Size(width, m_shape == GaugeShape::markedBar ? markerSize : gaugeTrackThickness);
    }
    void render(Node &node, RenderContext &context) const override
    {
        const Rect bounds(Point(0, 0), node.presentedFrame().size());
        const ColorScheme scheme = node.environment().get(env::colorScheme);
        const QColor track = scheme == ColorScheme::dark ? QColor(255, 255, 255, 40) : QColor(0, 0, 0, 30);
        const QBrush fill = liveparts::fillBrush(node, bounds);
        if (m_shape == GaugeShape::ring || m_shape == GaugeShape::openRing) {
            const double inset = ringWidth / 2;
            const QRectF circle = QRectF(bounds).adjusted(inset, inset, -inset, -inset);
            // Angles as Qt counts them: from three o'clock, anticlockwise.
            const double start = m_shape == GaugeShape::ring ? 90 : 270 - openGap / 2;
            const double sweep = m_shape == GaugeShape::ring ? -360 : -(360 - openGap);
            QPen pen(track, ringWidth, Qt::SolidLine, Qt::RoundCap);
            QPainterPath whole;
            whole.arcMoveTo(circle, start);
            whole.arcTo(circle, start, sweep);
            context.strokePath(whole, pen);
            if (m_shape == GaugeShape::ring) {
                if (m_fraction > 0) {
                    QPainterPath done;
                    done.arcMoveTo(circle, start);
                    done.arcTo(circle, start, sweep * m_fraction);
                    pen.setBrush(fill);
                    context.strokePath(done, pen);
                }
            } else {
                pen.setBrush(fill);
                context.strokePath(whole, pen);
                drawMarker(context, pointOnArc(circle, start + sweep * m_fraction), scheme);
            }
            return;
        }
        const double y = (bounds.height() - gaugeTrackThickness) / 2;
        QPainterPath groove;
        groove.addRoundedRect(QRectF(0, y, bounds.width(), gaugeTrackThickness), gaugeTrackThickness / 2, gaugeTrackThickness / 2);
        if (m_shape == GaugeShape::bar) {
            context.fillPath(groove, track);
            QPainterPath done;
            done.addRect(QRectF(0, y, bounds.width() * m_fraction, gaugeTrackThickness));
            context.fillPath(done.intersected(groove), fill);
            return;
        }
        context.fillPath(groove, fill);
        const double r = markerSize / 2;
        drawMarker(context, QPointF(r + (bounds.width() - markerSize) * m_fraction, bounds.height() / 2), scheme);
    }

private:
    static QPointF pointOnArc(const QRectF &circle, double degrees)
    {
        const double a = degrees * M_PI / 180;
        return circle.center() + QPointF(std::cos(a) * circle.width() / 2, -std::sin(a) * circle.height() / 2);
    }
    // A white dot ringed in the background colour, standing on the track at the value.
    static void drawMarker(RenderContext &context, const QPointF &centre, ColorScheme scheme)
    {
        QPainterPath dot;
        dot.addEllipse(centre, markerSize / 2, markerSize / 2);
        context.fillPath(dot, scheme == ColorScheme::dark ? QColor(50, 50, 50) : QColor(255, 255, 255));
        QPainterPath inner;
        inner.addEllipse(centre, markerSize / 2 - 2, markerSize / 2 - 2);
        context.fillPath(inner, scheme == ColorScheme::dark ? QColor(255, 255, 255) : QColor(30, 30, 30));
    }
    GaugeShape m_shape;
    double m_fraction;
};

View gaugeIndicator(GaugeShape shape, double fraction) { return View(std::make_shared<GaugeIndicatorImpl>(shape, fraction)); }

View small(const View &label) { return label.font(Font::caption); }

// The room the bounds' labels have in the opening at the bottom of the open ring: between the markers that
// stand on the ring's two ends, a point clear of each, so that neither label covers the marker at its end.
double openGapWidth()
{
    const double ringRadius = (circleSize - ringWidth) / 2;
    const double endX = ringRadius * std::sin(openGap / 2 * M_PI / 180);
    return 2 * (endX - markerSize / 2 - 1);
}

// A ring with the current value (else the label) in its middle; an open ring also puts the bounds' labels
// in its opening at the bottom, each against its own end.
View circular(const GaugeStyleConfiguration &c, GaugeShape shape)
{
    ViewList layers{gaugeIndicator(shape, c.value)};
    if (c.currentValueLabel)
        layers.push_back(*c.currentValueLabel);
    else if (c.label)
        layers.push_back(small(*c.label));
    View ring = ZStack(layers);
    if (shape == GaugeShape::openRing && (c.minimumValueLabel || c.maximumValueLabel)) {
        ring = ZStack({.alignment = Alignment::bottom},
                      {ring, HStack({.spacing = 0}, {small(c.minimumValueLabel.value_or(EmptyView())).fixedSize(), Spacer({.minLength = 0}),
                                                     small(c.maximumValueLabel.value_or(EmptyView())).fixedSize()})
                                 .frame({.width = openGapWidth()})});
    }
    return ring;
}

// The label (and the current value across from it) above the track, the bounds' labels at its ends.
View linear(const GaugeStyleConfiguration &c, GaugeShape shape)
{
    ViewList rows;
    if (c.label || c.currentValueLabel)
        rows.push_back(HStack({c.label.value_or(EmptyView()), Spacer(), c.currentValueLabel.value_or(EmptyView())}));
    ViewList track;
    if (c.minimumValueLabel)
        track.push_back(small(*c.minimumValueLabel));
    track.push_back(gaugeIndicator(shape, c.value));
    if (c.maximumValueLabel)
        track.push_back(small(*c.maximumValueLabel));
    rows.push_back(HStack(track));
    return VStack({.alignment = HorizontalAlignment::leading, .spacing = gaugeLabelSpacing}, rows);
}

View automaticGaugeBody(const GaugeStyleConfiguration &configuration) { return DefaultGaugeStyle().makeBody(configuration); }

} // namespace

const DefaultGaugeStyle GaugeStyle::automatic{};
const AccessoryCircularGaugeStyle GaugeStyle::accessoryCircular{};
const AccessoryCircularCapacityGaugeStyle GaugeStyle::accessoryCircularCapacity{};
const AccessoryLinearGaugeStyle GaugeStyle::accessoryLinear{};
const AccessoryLinearCapacityGaugeStyle GaugeStyle::accessoryLinearCapacity{};
const LinearCapacityGaugeStyle GaugeStyle::linearCapacity{};

View DefaultGaugeStyle::makeBody(const GaugeStyleConfiguration &c) const { return linear(c, GaugeShape::bar); }
View AccessoryCircularGaugeStyle::makeBody(const GaugeStyleConfiguration &c) const { return circular(c, GaugeShape::openRing); }
View AccessoryCircularCapacityGaugeStyle::makeBody(const GaugeStyleConfiguration &c) const { return circular(c, GaugeShape::ring); }
View AccessoryLinearGaugeStyle::makeBody(const GaugeStyleConfiguration &c) const { return linear(c, GaugeShape::markedBar); }
View AccessoryLinearCapacityGaugeStyle::makeBody(const GaugeStyleConfiguration &c) const { return linear(c, GaugeShape::bar); }
View LinearCapacityGaugeStyle::makeBody(const GaugeStyleConfiguration &c) const { return linear(c, GaugeShape::bar); }

View Gauge(double value, ClosedRange bounds, const GaugeLabels &labels)
{
    double fraction = 0;
    if (bounds.upper > bounds.lower && std::isfinite(bounds.upper - bounds.lower))
        fraction = (bounds.clamped(value) - bounds.lower) / (bounds.upper - bounds.lower);
    return View(std::make_shared<StyledViewImpl<GaugeStyleConfiguration, NeverSameParts>>(
        "Gauge", env::gaugeStyle,
        GaugeStyleConfiguration{fraction, labels.label, labels.currentValueLabel, labels.minimumValueLabel, labels.maximumValueLabel},
        &automaticGaugeBody));
}

View ContainerModifiers::gaugeStyle(const AnyStyle<GaugeStyleConfiguration> &style) const
{
    return self().environment(env::gaugeStyle, style, "gaugeStyle");
}

} // namespace sui
