#include "MAIN/windows/sidebar-search-ui/IconView.h"

#include "MAIN/model/SystemColor.h"
#include "MAIN/model/TopicType.h"
#include "Trestle/ColorContrast.h"
#include "Trestle/tests/PictureContrast.h"

#include <QPainter>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace quillmark {

namespace {

enum class Drawing { cached, fromScratch };

// A badge painted at bounds on a canvas of the given pixel ratio, over an opaque or a
// transparent background.
QImage badgeImage(Drawing drawing, const QRectF &bounds, const QColor &color, qreal ratio, const QColor &background)
{
    QImage image(QSize(40, 40) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (drawing == Drawing::cached)
        IconView::paintLetterBadge(painter, bounds, QStringLiteral("S"), color, Qt::white);
    else
        IconView::drawLetterBadge(painter, bounds, QStringLiteral("S"), color, Qt::white);
    return image;
}

int largestChannelDifference(const QImage &a, const QImage &b)
{
    const QImage first = a.convertToFormat(QImage::Format_ARGB32);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y), q = second.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)),
                                std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

struct Case {
    QRectF bounds;
    QColor color;
    qreal ratio;
};

// Each case differs from the one before in one thing only, so a cache entry that ignored it
// would hand out the previous case's pixels.
const Case cases[] = {
    {QRectF(4, 6, 16, 16), QColor(52, 199, 89), 1.0},      {QRectF(4, 6, 16, 16), QColor(0, 122, 255), 1.0},
    {QRectF(4, 6, 16, 16), QColor(0, 122, 255), 2.0},      {QRectF(4, 6, 16, 16), QColor(0, 122, 255), 1.5},
    {QRectF(4.5, 6.25, 16, 16), QColor(0, 122, 255), 1.0}, {QRectF(4, 6, 21.5, 21.5), QColor(0, 122, 255), 1.0},
};

std::string describeCase(const Case &c)
{
    return QStringLiteral("%1 at ratio %2 in %3,%4 %5")
        .arg(c.color.name())
        .arg(c.ratio)
        .arg(c.bounds.x())
        .arg(c.bounds.y())
        .arg(c.bounds.width())
        .toStdString();
}

TEST(IconView, CachedBadgeIsPixelIdenticalToTheDrawnOne)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(describeCase(c));
        const QImage drawn = badgeImage(Drawing::fromScratch, c.bounds, c.color, c.ratio, Qt::transparent);
        // The first paint fills the cache, the second blits from it.
        EXPECT_EQ(badgeImage(Drawing::cached, c.bounds, c.color, c.ratio, Qt::transparent), drawn);
        EXPECT_EQ(badgeImage(Drawing::cached, c.bounds, c.color, c.ratio, Qt::transparent), drawn);
    }
}

// Over a row's background the finished badge is blended once where the drawing blends its fill,
// edge and letters one after the other: the rounding of the steps differs, by a level or two.
TEST(IconView, CachedBadgeOverABackgroundMatchesTheDrawnOne)
{
    for (const QColor background : {QColor(236, 236, 236), QColor(30, 30, 30), QColor(10, 96, 210)}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(describeCase(c) + " over " + background.name().toStdString());
            const QImage drawn = badgeImage(Drawing::fromScratch, c.bounds, c.color, c.ratio, background);
            EXPECT_LE(largestChannelDifference(badgeImage(Drawing::cached, c.bounds, c.color, c.ratio, background), drawn), 2);
        }
    }
}

// Badges prepared on a pool thread are what the painting thread would have drawn. Their letters
// are drawn by no other test, so that the paint finds the prepared pixels.
TEST(IconView, PreparedBadgeIsPixelIdenticalToTheDrawnOne)
{
    const QPainter::RenderHints hints = QPainter::TextAntialiasing | QPainter::Antialiasing;
    const QColor colors[] = {QColor(255, 59, 48), QColor(255, 204, 0), QColor(88, 86, 214)};
    const QString letters[] = {QStringLiteral("Pr"), QStringLiteral("W")};
    const qreal ratios[] = {1.0, 2.0};
    for (int i = 0; i < 2; ++i) {
        QList<IconView::LetterBadge> badges;
        for (const QColor &color : colors)
            badges.append({letters[i], color, IconView::letterColorOn(color)});
        IconView::prepareLetterBadges(badges, QSizeF(16, 16), ratios[i], hints);
    }
    QThreadPool::globalInstance()->waitForDone();
    for (int i = 0; i < 2; ++i) {
        for (const QColor &color : colors) {
            SCOPED_TRACE(color.name().toStdString() + " at ratio " + std::to_string(ratios[i]));
            const auto paint = [&](Drawing drawing) {
                QImage image(QSize(40, 40) * ratios[i], QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(ratios[i]);
                image.fill(Qt::transparent);
                QPainter painter(&image);
                painter.setRenderHints(hints);
                const QRectF bounds(4, 6, 16, 16);
                if (drawing == Drawing::cached)
                    IconView::paintLetterBadge(painter, bounds, letters[i], color, IconView::letterColorOn(color));
                else
                    IconView::drawLetterBadge(painter, bounds, letters[i], color, IconView::letterColorOn(color));
                painter.end();
                return image;
            };
            EXPECT_EQ(paint(Drawing::cached), paint(Drawing::fromScratch));
        }
    }
}

TEST(IconView, BadgeUnderAScaledPainterIsStillDrawn)
{
    QImage cached(64, 64, QImage::Format_ARGB32_Premultiplied);
    cached.fill(Qt::transparent);
    QImage drawn = cached;
    for (QImage *image : {&cached, &drawn}) {
        QPainter painter(image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(2.5, 2.5);
        if (image == &cached)
            IconView::paintLetterBadge(painter, QRectF(2, 2, 16, 16), QStringLiteral("C"), Qt::red, Qt::white);
        else
            IconView::drawLetterBadge(painter, QRectF(2, 2, 16, 16), QStringLiteral("C"), Qt::red, Qt::white);
    }
    EXPECT_EQ(cached, drawn);
}

TEST(IconView, EveryKindsLettersStandOutOnItsColourInBothAppearances)
{
    for (int raw = 0; raw <= int(TopicType::unknown); ++raw) {
        for (const bool dark : {false, true}) {
            const QColor badge = systemColor(topicTypeBadgeColor(TopicType(raw)), dark);
            const QColor letters = IconView::letterColorOn(badge);
            EXPECT_GE(trestle::contrastRatio(letters, badge), 4.5)
                << topicTypeBadgeLetter(TopicType(raw)).toStdString() << (dark ? " dark" : " light");
        }
    }
}

// Every kind's badge stands 3:1 from the row it lies on, by its colour or else by its edge, on a
// light row and a dark one: a black badge melted into a dark row, a yellow one into a white row.
TEST(IconView, EveryKindsBadgeStandsOutFromItsRow)
{
    const QRectF bounds(4, 6, 16, 16);
    for (int raw = 0; raw <= int(TopicType::unknown); ++raw) {
        for (const QColor &row : {QColor(Qt::white), QColor(0x1e, 0x1e, 0x20)}) {
            const QColor badge = systemColor(topicTypeBadgeColor(TopicType(raw)), row.lightness() < 128);
            QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
            image.fill(row);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            IconView::paintLetterBadge(painter, bounds, topicTypeBadgeLetter(TopicType(raw)), badge, IconView::letterColorOn(badge),
                                       IconView::edgeColorOn(badge, row));
            painter.end();
            // The badge's left side and the row beside it, halfway down, clear of the letters.
            EXPECT_GE(trestle::contrastIn(image, QRect(1, 12, 5, 4)).strongest, 3.0)
                << topicTypeBadgeLetter(TopicType(raw)).toStdString() << " on " << row.name().toStdString();
        }
    }
}

TEST(IconView, TheBadgeLooksTheSameOnAnyRow)
{
    QImage onLight = badgeImage(Drawing::fromScratch, QRectF(4, 6, 20, 20), QColor(255, 204, 0), 1.0, Qt::white);
    QImage onDark = badgeImage(Drawing::fromScratch, QRectF(4, 6, 20, 20), QColor(255, 204, 0), 1.0, Qt::black);
    EXPECT_EQ(onLight.copy(4, 6, 20, 20).pixel(3, 10), QColor(255, 204, 0).rgb()) << "the kind's colour, opaque";
    EXPECT_EQ(onLight.copy(6, 8, 16, 16), onDark.copy(6, 8, 16, 16));
}

} // namespace

} // namespace quillmark
