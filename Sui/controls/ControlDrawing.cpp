#include "Sui/controls/ControlDrawing.h"

#include "Sui/Color.h"
#include "Sui/graph/Node.h"
#include "Sui/graph/RenderContext.h"
#include "Sui/graph/ViewGraph.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <functional>

namespace sui {

namespace {

QColor accent(ColorScheme scheme) { return Color::accentColor.resolve(scheme); }

void paintSwitch(QPainter &p, const ControlDrawing &d)
{
    const QRectF track = d.rect;
    const double radius = track.height() / 2;
    QColor fill = d.on && !d.mixed ? d.tint.value_or(accent(d.scheme)) : (d.scheme == ColorScheme::dark ? QColor(255, 255, 255, 40)
                                                                           : QColor(0, 0, 0, 28));
    if (!d.enabled)
        fill.setAlphaF(fill.alphaF() * 0.5);
    if (d.pressed)
        fill = fill.darker(110);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(track, radius, radius);
    // The knob: a white disc inset by one point, at the trailing end when on.
    const double knob = track.height() - 2;
    // Mixed: the knob halfway, on a track that is neither on nor off.
    const double x = d.mixed ? track.center().x() - knob / 2 : d.on ? track.right() - 1 - knob : track.left() + 1;
    const QRectF disc(x, track.top() + 1, knob, knob);
    p.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    p.setBrush(d.enabled ? QColor(Qt::white) : QColor(245, 245, 245));
    p.drawEllipse(disc);
}

// An on or mixed checkbox under a tint: a rounded box filled with the tint, a white check or dash in it.
void paintTintedCheckbox(QPainter &p, const ControlDrawing &d)
{
    QColor fill = *d.tint;
    if (!d.enabled)
        fill.setAlphaF(fill.alphaF() * 0.5);
    if (d.pressed)
        fill = fill.darker(110);
    const QRectF box = d.rect;
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(box, 3, 3);
    QPainterPath mark;
    if (d.mixed) {
        mark.moveTo(box.left() + box.width() * 0.25, box.center().y());
        mark.lineTo(box.right() - box.width() * 0.25, box.center().y());
    } else {
        mark.moveTo(box.left() + box.width() * 0.25, box.top() + box.height() * 0.52);
        mark.lineTo(box.left() + box.width() * 0.43, box.top() + box.height() * 0.72);
        mark.lineTo(box.left() + box.width() * 0.76, box.top() + box.height() * 0.3);
    }
    p.setPen(QPen(Qt::white, std::max(1.5, box.width() / 8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mark);
}

void paintFocusRing(QPainter &p, const ControlDrawing &d)
{
    QColor ring = accent(d.scheme);
    ring.setAlphaF(0.5);
    p.setPen(QPen(ring, 3));
    p.setBrush(Qt::NoBrush);
    const QRectF r = d.rect.adjusted(-1.5, -1.5, 1.5, 1.5);
    const double radius = std::min(r.height(), r.width()) > 16 ? 6 : 4;
    p.drawRoundedRect(r, radius, radius);
}

} // namespace

void ControlDrawing::paint(QPainter &p) const
{
    QStyle *style = QApplication::style();
    switch (part) {
    case Part::pushButton: {
        QStyleOptionButton option;
        option.rect = rect.toAlignedRect();
        option.state = QStyle::State_Raised;
        if (enabled)
            option.state |= QStyle::State_Enabled;
        if (pressed || on)
            option.state |= QStyle::State_Sunken;
        if (on)
            option.state |= QStyle::State_On;
        if (isDefault) {
            option.features |= QStyleOptionButton::DefaultButton;
            option.palette.setColor(QPalette::Button, accent(scheme));
        }
        style->drawControl(QStyle::CE_PushButtonBevel, &option, &p);
        break;
    }
    case Part::checkbox: {
        if (tint && (on || mixed)) {
            paintTintedCheckbox(p, *this);
            break;
        }
        QStyleOptionButton option;
        option.rect = rect.toAlignedRect();
        option.state = mixed ? QStyle::State_NoChange : on ? QStyle::State_On : QStyle::State_Off;
        if (enabled)
            option.state |= QStyle::State_Enabled;
        if (pressed)
            option.state |= QStyle::State_Sunken;
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &p);
        break;
    }
    case Part::switchTrack:
        paintSwitch(p, *this);
        break;
    case Part::focusRing:
        paintFocusRing(p, *this);
        break;
    }
}

std::size_t ControlDrawing::signature() const
{
    std::size_t h = std::hash<int>{}(int(part));
    for (double v : {rect.x(), rect.y(), rect.width(), rect.height()})
        h = h * 31 + std::hash<double>{}(v);
    return h * 31 + (on ? 1 : 0) + (pressed ? 2 : 0) + (enabled ? 4 : 0) + (isDefault ? 8 : 0) +
           (scheme == ColorScheme::dark ? 16 : 0) + (mixed ? 32 : 0) + (tint ? std::size_t(tint->rgba()) * 64 : 0);
}

void ControlDrawing::draw(RenderContext &context, ControlDrawing drawing)
{
    const QRectF bounds = drawing.rect.adjusted(-3, -3, 3, 3);
    context.drawControl(std::make_shared<const ControlDrawing>(std::move(drawing)), bounds);
}

void ControlDrawing::drawFocusRing(RenderContext &context, const Node &node, const QRectF &rect)
{
    if (node.graph().focusedNode() != &node)
        return;
    ControlDrawing ring;
    ring.part = Part::focusRing;
    ring.rect = rect;
    ring.scheme = node.environment().get(env::colorScheme);
    draw(context, ring);
}

} // namespace sui
