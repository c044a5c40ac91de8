#include "Sui/controls/ControlDrawing.h"

#include "Sui/controls/ControlColors.h"
#include "Sui/focus/KeyboardFocus.h"
#include "Sui/graph/Node.h"
#include "Sui/render/RenderContext.h"
#include "Sui/graph/ViewGraph.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <functional>

namespace sui {

namespace {

// How much a filled part changes while the pointer holds it down: darker in the light appearance, lighter
// in the dark one, as AppKit's pressed effect does.
constexpr int pressedChange = 112;

QColor accentOf(const ControlDrawing &d, const ControlColors &colors) { return d.tint.value_or(colors.accent); }

QColor pressedIf(const QColor &color, bool pressed, ColorScheme scheme)
{
    if (!pressed)
        return color;
    return scheme == ColorScheme::dark ? color.lighter(pressedChange) : color.darker(pressedChange);
}

// A ring drawn just inside `shape`'s edge, one point wide.
void strokeInside(QPainter &p, const QRectF &rect, double radius, const QColor &color)
{
    p.setPen(QPen(color, 1));
    p.setBrush(Qt::NoBrush);
    const QRectF inner = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    const double r = std::max(0.0, radius - 0.5);
    p.drawRoundedRect(inner, r, r);
}

void fillRounded(QPainter &p, const QRectF &rect, double radius, const QColor &color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRoundedRect(rect, radius, radius);
}

// The bezel of a push button: white (dark: grey) over a soft shadow with a hairline round it; the default
// and prominent buttons are filled with the prominent colour (or the tint), a disabled one is not.
void paintPushButton(QPainter &p, const ControlDrawing &d, const ControlColors &colors)
{
    const bool prominent = d.isDefault && d.enabled;
    fillRounded(p, d.rect.translated(0, 0.5), d.radius, colors.bezelShadow);
    if (prominent) {
        fillRounded(p, d.rect, d.radius, pressedIf(d.tint.value_or(colors.prominent), d.pressed, d.scheme));
        return;
    }
    fillRounded(p, d.rect, d.radius, d.pressed || d.on ? colors.bezelPressed : colors.bezel);
    p.setPen(QPen(colors.bezelOutline, 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(d.rect.adjusted(0.25, 0.25, -0.25, -0.25), d.radius, d.radius);
}

// The check of a checked box, or the dash of a mixed one, in the box's proportions.
QPainterPath checkMark(const QRectF &box, bool mixed)
{
    QPainterPath mark;
    if (mixed) {
        mark.moveTo(box.left() + box.width() * 0.27, box.center().y());
        mark.lineTo(box.right() - box.width() * 0.27, box.center().y());
        return mark;
    }
    mark.moveTo(box.left() + box.width() * 0.25, box.top() + box.height() * 0.52);
    mark.lineTo(box.left() + box.width() * 0.43, box.top() + box.height() * 0.72);
    mark.lineTo(box.left() + box.width() * 0.76, box.top() + box.height() * 0.3);
    return mark;
}

// A checkbox or a radio button: an outlined white box or ring while off, filled with the accent colour and
// marked in white while on (or mixed).
void paintBox(QPainter &p, const ControlDrawing &d, const ControlColors &colors, bool round)
{
    const double radius = round ? d.rect.width() / 2 : d.radius;
    if (d.on || d.mixed) {
        fillRounded(p, d.rect, radius, pressedIf(accentOf(d, colors), d.pressed, d.scheme));
        if (round) {
            const double dot = d.rect.width() * 0.42;
            p.setBrush(colors.onAccent);
            p.drawEllipse(QRectF(d.rect.center().x() - dot / 2, d.rect.center().y() - dot / 2, dot, dot));
            return;
        }
        p.setPen(QPen(colors.onAccent, std::max(1.5, d.rect.width() / 8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(checkMark(d.rect, d.mixed));
        return;
    }
    fillRounded(p, d.rect, radius, d.pressed ? colors.bezelPressed : colors.boxFill);
    strokeInside(p, d.rect, radius, colors.outline);
}

void paintSwitch(QPainter &p, const ControlDrawing &d, const ControlColors &colors)
{
    const QRectF track = d.rect;
    const double radius = track.height() / 2;
    const bool on = d.on && !d.mixed;
    // While the knob slides the accent fades in over the off track as it goes.
    if (d.slide) {
        const double toOn = std::clamp(*d.slide, 0.0, 1.0);
        const auto faded = [](QColor color, double opacity) {
            color.setAlphaF(float(color.alphaF() * opacity));
            return color;
        };
        fillRounded(p, track, radius, pressedIf(colors.track, d.pressed, d.scheme));
        strokeInside(p, track, radius, faded(colors.outline, 1 - toOn));
        fillRounded(p, track, radius, faded(pressedIf(accentOf(d, colors), d.pressed, d.scheme), toOn));
    } else {
        fillRounded(p, track, radius, pressedIf(on ? accentOf(d, colors) : colors.track, d.pressed, d.scheme));
        if (!on)
            strokeInside(p, track, radius, colors.outline);
    }
    p.setPen(QPen(colors.bezelShadow, 0.5));
    p.setBrush(colors.knob);
    p.drawEllipse(d.switchKnob());
}

void paintFocusRing(QPainter &p, const ControlDrawing &d, const ControlColors &colors)
{
    QColor ring = colors.accent;
    ring.setAlphaF(0.5);
    p.setPen(QPen(ring, 3));
    p.setBrush(Qt::NoBrush);
    // Its line's middle 1.5 points out from the shape, its corners as much rounder.
    const QRectF r = d.rect.adjusted(-1.5, -1.5, 1.5, 1.5);
    p.drawRoundedRect(r, d.radius + 1.5, d.radius + 1.5);
}

} // namespace

// A disc inset by one point, at the trailing end when on; mixed, halfway; on its way while it slides.
QRectF ControlDrawing::switchKnob() const
{
    const double knob = rect.height() - 2;
    const double travel = rect.width() - 2 - knob;
    const double along = slide ? *slide : mixed ? 0.5 : on ? 1 : 0;
    return QRectF(rect.left() + 1 + along * travel, rect.top() + 1, knob, knob);
}

void ControlDrawing::paint(QPainter &p) const
{
    const ControlColors &colors = ControlColors::of(scheme);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (!enabled)
        p.setOpacity(p.opacity() * disabledPartOpacity);
    switch (part) {
    case Part::pushButton: paintPushButton(p, *this, colors); break;
    case Part::checkbox: paintBox(p, *this, colors, false); break;
    case Part::radioButton: paintBox(p, *this, colors, true); break;
    case Part::switchTrack: paintSwitch(p, *this, colors); break;
    case Part::focusRing: paintFocusRing(p, *this, colors); break;
    }
    p.restore();
}

std::size_t ControlDrawing::signature() const
{
    std::size_t h = std::hash<int>{}(int(part));
    for (double v : {rect.x(), rect.y(), rect.width(), rect.height(), radius})
        h = h * 31 + std::hash<double>{}(v);
    if (slide)
        h = h * 31 + std::hash<double>{}(*slide);
    return h * 31 + (on ? 1 : 0) + (pressed ? 2 : 0) + (enabled ? 4 : 0) + (isDefault ? 8 : 0) + (scheme == ColorScheme::dark ? 16 : 0) +
           (mixed ? 32 : 0) + (tint ? std::size_t(tint->rgba()) * 64 : 0);
}

void ControlDrawing::draw(RenderContext &context, ControlDrawing drawing)
{
    const QRectF bounds = drawing.rect.adjusted(-3, -3, 3, 3);
    context.drawControl(std::make_shared<const ControlDrawing>(std::move(drawing)), bounds);
}

void ControlDrawing::drawFocusRing(RenderContext &context, const Node &node, const QRectF &rect)
{
    if (node.graph().keyboard().focusedNode() != &node)
        return;
    // A control's ring is 6 points round, 4 round a small one (a checkbox).
    const double ringRadius = std::min(rect.height(), rect.width()) + 3 > 16 ? 6 : 4;
    drawFocusRing(context, rect, node.environment().get(env::colorScheme), ringRadius - 1.5);
}

void ControlDrawing::drawFocusRing(RenderContext &context, const QRectF &rect, ColorScheme scheme, double cornerRadius)
{
    ControlDrawing ring;
    ring.part = Part::focusRing;
    ring.rect = rect;
    ring.radius = cornerRadius;
    ring.scheme = scheme;
    draw(context, ring);
}

} // namespace sui
