#include "Sui/platform/PanZoomSurface.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>

namespace sui::platform {

namespace {

// One notch of a mouse wheel (120 eighths of a degree) zooms by this factor.
constexpr double zoomPerNotch = 1.25;

} // namespace

PanZoomSurface::PanZoomSurface(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(Qt::OpenHandCursor);
}

void PanZoomSurface::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    m_last = event->position();
    setCursor(Qt::ClosedHandCursor);
}

void PanZoomSurface::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    const QPointF delta = event->position() - m_last;
    m_last = event->position();
    if (onPan && !delta.isNull())
        onPan(delta);
}

void PanZoomSurface::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    setCursor(Qt::OpenHandCursor);
}

void PanZoomSurface::wheelEvent(QWheelEvent *event)
{
    const double notches = event->angleDelta().y() / 120.0;
    if (onZoom && notches != 0 && std::isfinite(notches))
        onZoom(event->position(), std::pow(zoomPerNotch, notches));
    event->accept();
}

} // namespace sui::platform
