#include "Trestle/ImageUtilities.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace trestle;

TEST(Tinted, ColoursOnlyOpaquePixelsAndKeepsAlpha)
{
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    image.setPixel(1, 0, qRgba(0, 0, 0, 255));
    image.setPixel(2, 0, qRgba(0, 0, 0, 128));
    const QImage result = tinted(image, Qt::red).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(result.pixel(0, 0)), 0);
    EXPECT_EQ(result.pixel(1, 0), qRgba(255, 0, 0, 255));
    EXPECT_NEAR(qAlpha(result.pixel(2, 0)), 128, 1);
    EXPECT_NEAR(qRed(result.pixel(2, 0)), 255, 2);
    EXPECT_EQ(image.pixel(1, 0), qRgba(0, 0, 0, 255));
}

TEST(TemplateCopies, LeaveTheOriginalAlone)
{
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::black);
    QIcon original(pixmap);
    original.setIsMask(true);
    const QIcon copy = nonTemplateCopy(original);
    EXPECT_FALSE(copy.isMask());
    EXPECT_TRUE(original.isMask());
    EXPECT_TRUE(templateCopy(copy).isMask());
    EXPECT_FALSE(copy.isMask());
}

TEST(Resized, DropsTheFractionForPixels)
{
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    const auto result = resized(image, QSizeF(10.9, 10.9));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->size(), QSize(10, 10));
    EXPECT_NEAR(result->deviceIndependentSize().width(), 10.9, 1e-9);
    EXPECT_EQ(result->pixel(5, 5), QColor(Qt::blue).rgb());
    EXPECT_FALSE(resized(image, QSizeF(0.5, 10)));
    EXPECT_FALSE(resized(image, QSizeF(qInf(), 10)));
    EXPECT_FALSE(resized(image, QSizeF(1e300, 10)));
}

TEST(PngData, EncodesOrGivesNothing)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    const auto bytes = pngData(image);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->startsWith("\x89PNG"));
    EXPECT_FALSE(pngData(QImage()));
}

TEST(RadialGradient, FirstColourAtTheCentreLastFromTheRadiusOn)
{
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setClipRect(QRect(0, 0, 40, 20));
    drawRadialGradient(painter, {Qt::red, Qt::blue}, QRectF(0, 0, 20, 20));
    painter.end();
    EXPECT_GT(QColor(image.pixel(10, 10)).red(), 230);
    EXPECT_LT(QColor(image.pixel(10, 10)).blue(), 25);
    EXPECT_EQ(image.pixel(35, 10), QColor(Qt::blue).rgb());
    const QColor halfway(image.pixel(15, 10));
    EXPECT_GT(halfway.red(), 90);
    EXPECT_GT(halfway.blue(), 90);
    EXPECT_EQ(gradientStops({Qt::red, Qt::green, Qt::blue}).at(1).first, 0.5);
}
