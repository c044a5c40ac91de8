#pragma once

#include <QIcon>
#include <QIconEngine>

#include <functional>

// An icon of two pixmaps, for device pixel ratios 1 and 2, each drawn when first asked for: a
// window on a 1x screen never draws the 2x ones, and an icon not shown yet (a search field's clear
// button before anything is typed) draws none. It answers as an icon given both pixmaps at once,
// since Qt chooses between pixmaps of different ratios by the ratio asked alone: the 1x pixmap up
// to a ratio of 1, the 2x one above it.
class OnDemandPixmapIconEngine final : public QIconEngine
{
public:
    using Draw = std::function<QPixmap(qreal ratio)>;

    explicit OnDemandPixmapIconEngine(Draw draw);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;

private:
    // The icon holding the pixmaps Qt would choose from at this ratio.
    QIcon &iconFor(qreal ratio);
    void addPixmap(qreal ratio, bool &drawn);

    Draw m_draw;
    QIcon m_icon;
    bool m_drawnAt1x = false;
    bool m_drawnAt2x = false;
};
