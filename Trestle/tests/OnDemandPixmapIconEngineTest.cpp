#include "Trestle/OnDemandPixmapIconEngine.h"

#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace trestle;

// An icon of ratios draws each ratio's pixmap only when asked for it, and gives what an icon holding both gives.
TEST(OnDemandPixmapIconEngine, AnIconOfRatiosGivesTheEagerIconsPixmaps)
{
    // Each ratio's pixmap in its own colour, so a wrong choice shows.
    QList<qreal> drawn;
    const auto draw = [&drawn](qreal ratio) {
        drawn.append(ratio);
        QPixmap pixmap(QSize(16, 16) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(ratio > 1 ? Qt::red : Qt::blue);
        return pixmap;
    };
    QIcon eager;
    for (const qreal ratio : {1.0, 2.0})
        eager.addPixmap(draw(ratio));
    drawn.clear();
    const QIcon onDemand = OnDemandPixmapIconEngine::forRatios(draw);

    const auto image = [](const QPixmap &pixmap) {
        return std::pair(pixmap.toImage().convertToFormat(QImage::Format_ARGB32), pixmap.devicePixelRatio());
    };
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
        for (const int side : {8, 16, 24, 32})
            EXPECT_EQ(image(onDemand.pixmap(QSize(side, side), 1.0, mode)), image(eager.pixmap(QSize(side, side), 1.0, mode)))
                << mode << " " << side;
    EXPECT_EQ(onDemand.actualSize(QSize(32, 32)), eager.actualSize(QSize(32, 32)));
    EXPECT_EQ(drawn, QList<qreal>{1.0}) << "at 1x, only the 1x pixmap is drawn";

    for (const qreal ratio : {1.25, 1.5, 2.0, 3.0})
        for (const int side : {8, 16, 24})
            EXPECT_EQ(image(onDemand.pixmap(QSize(side, side), ratio)), image(eager.pixmap(QSize(side, side), ratio)))
                << ratio << " " << side;
    EXPECT_EQ(drawn, (QList<qreal>{1.0, 2.0})) << "each pixmap is drawn once";
    EXPECT_EQ(onDemand.availableSizes(), eager.availableSizes());

    for (const qreal ratio : {1.0, 2.0}) {
        QImage painted[2];
        for (const int which : {0, 1}) {
            painted[which] = QImage(QSize(20, 20) * ratio, QImage::Format_ARGB32_Premultiplied);
            painted[which].setDevicePixelRatio(ratio);
            painted[which].fill(Qt::transparent);
            QPainter painter(&painted[which]);
            (which ? eager : onDemand).paint(&painter, QRect(2, 2, 16, 16));
        }
        EXPECT_EQ(painted[0], painted[1]) << ratio;
    }
}
