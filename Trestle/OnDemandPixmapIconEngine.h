#pragma once

#include <QIcon>
#include <QIconEngine>

#include <functional>
#include <vector>

namespace trestle {

// An icon of a fixed set of pixmaps, each drawn when first needed: a window on a 1x screen never
// draws the 2x pixmaps, and an icon not shown yet draws none. It answers as an icon given all of
// them at once: before each question it draws the ones Qt could choose from for it, then asks an
// icon of the pixmaps drawn so far, so that the choice, the scaling and the shading of the modes
// are Qt's own.
class OnDemandPixmapIconEngine final : public QIconEngine {
public:
    // The pixmaps, by index, that an icon holding all of them chooses from for so many device
    // pixels at a device pixel ratio.
    using Needed = std::function<std::vector<int>(const QSize &devicePixels, qreal ratio)>;
    using Draw = std::function<QPixmap(int index)>;

    OnDemandPixmapIconEngine(int count, Needed needed, Draw draw);

    // Pixmaps for the ratios 1 and 2: Qt takes the 1x one up to a ratio of 1, the 2x one above it.
    static QIcon forRatios(std::function<QPixmap(qreal ratio)> draw);
    // Square pixmaps of 16, 24, 32, 48 and 64 pixels: Qt takes the smallest whose area covers the
    // size asked, else the largest.
    static QIcon forSides(std::function<QPixmap(int side)> draw);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;

private:
    // The icon of the pixmaps drawn so far, holding those Qt chooses from for so many device pixels.
    QIcon &iconFor(const QSize &devicePixels, qreal ratio);
    void draw(int index);

    Needed m_needed;
    Draw m_draw;
    QIcon m_icon;
    std::vector<bool> m_drawn;
};

} // namespace trestle
