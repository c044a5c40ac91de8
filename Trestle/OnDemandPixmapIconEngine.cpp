#include "Trestle/OnDemandPixmapIconEngine.h"

#include <QGuiApplication>
#include <QPainter>

#include <array>

namespace trestle {

OnDemandPixmapIconEngine::OnDemandPixmapIconEngine(int count, Needed needed, Draw draw)
    : m_needed(std::move(needed)), m_draw(std::move(draw)), m_drawn(std::size_t(count), false)
{
}

QIcon OnDemandPixmapIconEngine::forRatios(std::function<QPixmap(qreal ratio)> draw)
{
    const auto needed = [](const QSize &, qreal ratio) { return ratio > 1 ? std::vector{0, 1} : std::vector{0}; };
    return QIcon(new OnDemandPixmapIconEngine(2, needed, [draw](int index) { return draw(index + 1.0); }));
}

QIcon OnDemandPixmapIconEngine::forSides(std::function<QPixmap(int side)> draw)
{
    static constexpr std::array<int, 5> sides{16, 24, 32, 48, 64};
    const auto needed = [](const QSize &devicePixels, qreal) {
        const qint64 wanted = qint64(devicePixels.width()) * devicePixels.height();
        int index = 0;
        while (index + 1 < int(sides.size()) && qint64(sides[index]) * sides[index] < wanted)
            ++index;
        return std::vector{index};
    };
    return QIcon(new OnDemandPixmapIconEngine(int(sides.size()), needed, [draw](int index) { return draw(sides[std::size_t(index)]); }));
}

void OnDemandPixmapIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const QPaintDevice *device = painter->device();
    const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    iconFor(rect.size() * ratio, ratio).paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap OnDemandPixmapIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return iconFor(size, 1).pixmap(size, 1, mode, state);
}

QPixmap OnDemandPixmapIconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    // The size comes in device pixels, and the icon takes it in points.
    return iconFor(size, scale).pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
}

QSize OnDemandPixmapIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return iconFor(size, 1).actualSize(size, mode, state);
}

QList<QSize> OnDemandPixmapIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    for (std::size_t index = 0; index < m_drawn.size(); ++index)
        draw(int(index));
    return m_icon.availableSizes(mode, state);
}

QIconEngine *OnDemandPixmapIconEngine::clone() const { return new OnDemandPixmapIconEngine(*this); }

QString OnDemandPixmapIconEngine::key() const { return QStringLiteral("OnDemandPixmapIconEngine"); }

QIcon &OnDemandPixmapIconEngine::iconFor(const QSize &devicePixels, qreal ratio)
{
    for (const int index : m_needed(devicePixels, ratio))
        draw(index);
    return m_icon;
}

void OnDemandPixmapIconEngine::draw(int index)
{
    if (m_drawn[std::size_t(index)])
        return;
    m_icon.addPixmap(m_draw(index));
    m_drawn[std::size_t(index)] = true;
}

} // namespace trestle
