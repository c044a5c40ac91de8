#include "MAIN/windows/main-window/OnDemandPixmapIconEngine.h"

#include <QGuiApplication>
#include <QPainter>

OnDemandPixmapIconEngine::OnDemandPixmapIconEngine(Draw draw) : m_draw(std::move(draw)) {}

void OnDemandPixmapIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const QPaintDevice *device = painter->device();
    iconFor(device ? device->devicePixelRatio() : qApp->devicePixelRatio())
        .paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap OnDemandPixmapIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return iconFor(1).pixmap(size, 1, mode, state);
}

QPixmap OnDemandPixmapIconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    // The size comes in device pixels, and the icon takes it in points.
    return iconFor(scale).pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
}

QSize OnDemandPixmapIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return iconFor(1).actualSize(size, mode, state);
}

QList<QSize> OnDemandPixmapIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return iconFor(2).availableSizes(mode, state);
}

QIconEngine *OnDemandPixmapIconEngine::clone() const
{
    return new OnDemandPixmapIconEngine(*this);
}

QString OnDemandPixmapIconEngine::key() const
{
    return QStringLiteral("OnDemandPixmapIconEngine");
}

QIcon &OnDemandPixmapIconEngine::iconFor(qreal ratio)
{
    addPixmap(1, m_drawnAt1x);
    if (ratio > 1)
        addPixmap(2, m_drawnAt2x);
    return m_icon;
}

void OnDemandPixmapIconEngine::addPixmap(qreal ratio, bool &drawn)
{
    if (drawn)
        return;
    m_icon.addPixmap(m_draw(ratio));
    drawn = true;
}
