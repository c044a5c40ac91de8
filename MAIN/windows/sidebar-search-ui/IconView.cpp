#include "MAIN/windows/sidebar-search-ui/IconView.h"

#include "MAIN/model/SystemColor.h"
#include "Trestle/ColorContrast.h"
#include "Trestle/ImageUtilities.h"

#include <QCache>
#include <QMutex>
#include <QThreadPool>
#include <QWaitCondition>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>

#include <cmath>
#include <optional>

namespace quillmark {

IconView::IconView(bool dark, QWidget *parent) : QWidget(parent)
{
    m_color = systemColor(SystemColor::green, dark);
    m_imageTint = systemColor(SystemColor::gray, dark);
}

void IconView::setLetter(const QString &letter)
{
    m_letter = letter;
    update();
}

void IconView::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void IconView::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void IconView::setImage(const std::optional<QImage> &image)
{
    m_image = image;
    update();
}

void IconView::setImageTint(const QColor &color)
{
    m_imageTint = color;
    update();
}

void IconView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_image)
        paintImage(painter, rect(), *m_image, m_imageTint);
    else
        paintLetterBadge(painter, rect(), m_letter, m_color, m_textColor, edgeColorOn(m_color, palette().color(backgroundRole())));
}

namespace {

// The drawing of drawLetterBadge, its letters in baseFont's family and style.
void drawBadge(QPainter &painter, const QRectF &bounds, const QString &letter, const QColor &color, const QColor &textColor,
               const QColor &edgeColor, const QFont &baseFont);

// What a badge's pixels depend on. The offset is the badge's position past the device pixel
// it starts in: the same shape drawn half a pixel further along covers other pixels.
struct BadgeKey {
    QString letter;
    QRgba64 color;
    QRgba64 textColor;
    QRgba64 edgeColor;
    QSizeF deviceSize;
    QPointF offset;
    qreal devicePixelRatio;
    QPainter::RenderHints hints;
    QFont font;

    bool operator==(const BadgeKey &other) const
    {
        return letter == other.letter && color == other.color && textColor == other.textColor && edgeColor == other.edgeColor &&
               deviceSize == other.deviceSize && offset == other.offset && devicePixelRatio == other.devicePixelRatio &&
               hints == other.hints && font == other.font;
    }
};

size_t qHash(const BadgeKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.letter, quint64(key.color), quint64(key.textColor), quint64(key.edgeColor), key.deviceSize.width(),
                      key.deviceSize.height(), key.offset.x(), key.offset.y(), key.devicePixelRatio, key.hints.toInt());
}

// The badges drawn so far, shared by the GUI thread and the pool threads that prepare badges.
// Costs in kilobytes: a sidebar badge at twice the pixel ratio takes about five.
struct BadgeCache {
    QMutex mutex;
    QWaitCondition preparationsEnded;
    QCache<BadgeKey, QImage> images{4096};
    // Preparations are numbered from 1; those up to lastCancelled that have not started never do.
    quint64 lastPreparation = 0;
    quint64 lastCancelled = 0;
    int preparing = 0;
};

BadgeCache &badgeCache()
{
    static BadgeCache cache;
    return cache;
}

std::optional<QImage> cachedBadge(const BadgeKey &key)
{
    BadgeCache &cache = badgeCache();
    const QMutexLocker lock(&cache.mutex);
    if (const QImage *image = cache.images.object(key))
        return *image;
    return std::nullopt;
}

// The badge once the preparations under way have ended, as one of them may be drawing it. Those
// still waiting for a pool thread are called off: the caller draws what it needs sooner itself.
std::optional<QImage> preparedBadge(const BadgeKey &key)
{
    BadgeCache &cache = badgeCache();
    QMutexLocker lock(&cache.mutex);
    cache.lastCancelled = cache.lastPreparation;
    while (cache.preparing > 0)
        cache.preparationsEnded.wait(&cache.mutex);
    if (const QImage *image = cache.images.object(key))
        return *image;
    return std::nullopt;
}

void keepBadge(const BadgeKey &key, const QImage &image)
{
    BadgeCache &cache = badgeCache();
    const QMutexLocker lock(&cache.mutex);
    cache.images.insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
}

// The badge's pixels on a transparent image that starts at the device pixel the badge starts in,
// one pixel wider and taller than the badge covers, for the edge's antialiasing.
QImage badgePixels(const BadgeKey &key, const QSizeF &size, const QColor &color, const QColor &textColor, const QColor &edgeColor)
{
    QImage image(int(std::ceil(key.offset.x() + key.deviceSize.width())) + 1, int(std::ceil(key.offset.y() + key.deviceSize.height())) + 1,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(key.devicePixelRatio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(key.hints);
        drawBadge(painter, QRectF(key.offset / key.devicePixelRatio, size), key.letter, color, textColor, edgeColor, key.font);
    }
    return image;
}

} // namespace

void IconView::prepareLetterBadges(const QList<LetterBadge> &badges, const QSizeF &size, qreal devicePixelRatio,
                                   QPainter::RenderHints hints)
{
    if (badges.isEmpty())
        return;
    BadgeCache &cache = badgeCache();
    quint64 preparation = 0;
    {
        const QMutexLocker lock(&cache.mutex);
        preparation = ++cache.lastPreparation;
    }
    const QFont font = QGuiApplication::font();
    QThreadPool::globalInstance()->start([&cache, preparation, badges, size, devicePixelRatio, hints, font] {
        {
            const QMutexLocker lock(&cache.mutex);
            if (preparation <= cache.lastCancelled)
                return;
            ++cache.preparing;
        }
        for (const LetterBadge &badge : badges) {
            const QColor edge = badge.edgeColor.isValid() ? badge.edgeColor : badge.color;
            const BadgeKey key{badge.letter,
                               badge.color.rgba64(),
                               badge.textColor.rgba64(),
                               edge.rgba64(),
                               size * devicePixelRatio,
                               QPointF(),
                               devicePixelRatio,
                               hints,
                               font};
            if (!cachedBadge(key))
                keepBadge(key, badgePixels(key, size, badge.color, badge.textColor, edge));
        }
        const QMutexLocker lock(&cache.mutex);
        --cache.preparing;
        cache.preparationsEnded.wakeAll();
    });
}

void IconView::paintLetterBadge(QPainter &painter, const QRectF &bounds, const QString &letter, const QColor &color,
                                const QColor &textColor, const QColor &edgeColor)
{
    const QColor edge = edgeColor.isValid() ? edgeColor : color;
    // A blit equals the drawing only where the painter moves the badge by whole pixels and
    // lays it over what is there.
    const QTransform &transform = painter.transform();
    if (transform.type() > QTransform::TxTranslate || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver || !painter.device()) {
        drawLetterBadge(painter, bounds, letter, color, textColor, edge);
        return;
    }
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QPointF deviceTopLeft = transform.map(bounds.topLeft()) * ratio;
    const QPoint origin(int(std::floor(deviceTopLeft.x())), int(std::floor(deviceTopLeft.y())));
    const QPointF offset = deviceTopLeft - QPointF(origin);
    const QSizeF deviceSize = bounds.size() * ratio;

    const BadgeKey key{letter, color.rgba64(), textColor.rgba64(),    edge.rgba64(),          deviceSize,
                       offset, ratio,          painter.renderHints(), QGuiApplication::font()};
    std::optional<QImage> badge = cachedBadge(key);
    if (!badge)
        badge = preparedBadge(key);
    if (!badge) {
        badge = badgePixels(key, bounds.size(), color, textColor, edge);
        keepBadge(key, *badge);
    }
    painter.drawImage(transform.inverted().map(QPointF(origin) / ratio), *badge);
}

void IconView::drawLetterBadge(QPainter &painter, const QRectF &bounds, const QString &letter, const QColor &color, const QColor &textColor,
                               const QColor &edgeColor)
{
    drawBadge(painter, bounds, letter, color, textColor, edgeColor.isValid() ? edgeColor : color, QGuiApplication::font());
}

namespace {

void drawBadge(QPainter &painter, const QRectF &bounds, const QString &letter, const QColor &color, const QColor &textColor,
               const QColor &edgeColor, const QFont &baseFont)
{
    const QRectF inner = bounds.adjusted(1, 1, -1, -1);
    const double radius = std::min(inner.width(), inner.height()) / 5;
    QPainterPath path;
    path.addRoundedRect(inner, radius, radius);
    // Opaque, so the letters' contrast does not depend on the row under the badge.
    painter.save();
    painter.fillPath(path, color);
    painter.setPen(QPen(edgeColor, 2));
    painter.drawPath(path);

    // The letters fill the badge's height: the font size is the width over the height of a
    // line of 12-point text, per point.
    QFont font = baseFont;
    font.setPointSizeF(12);
    const double lineHeightAt12 = QFontMetricsF(font).height();
    font.setPointSizeF(std::max(1.0, bounds.width() / (lineHeightAt12 / 12)));
    // Letters wider than the badge (two letters in a wide font) shrink until they fit.
    const double textWidth = QFontMetricsF(font).horizontalAdvance(letter);
    if (textWidth > inner.width() - 2 && textWidth > 0)
        font.setPointSizeF(std::max(1.0, font.pointSizeF() * (inner.width() - 2) / textWidth));
    painter.setFont(font);
    painter.setPen(textColor);
    painter.setClipRect(inner, Qt::IntersectClip);
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::NoWrap);
    painter.drawText(inner, letter, option);
    painter.restore();
}

} // namespace

QColor IconView::letterColorOn(const QColor &badgeColor)
{
    const QColor light(Qt::white), dark(Qt::black);
    return trestle::contrastRatio(light, badgeColor) >= trestle::contrastRatio(dark, badgeColor) ? light : dark;
}

QColor IconView::edgeColorOn(const QColor &badgeColor, const QColor &ground)
{
    constexpr double outlineContrast = 3.0;
    const QColor towards =
        trestle::contrastRatio(ground, Qt::white) > trestle::contrastRatio(ground, Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
    QColor edge = badgeColor;
    for (double share = 0.1; trestle::contrastRatio(edge, ground) < outlineContrast && share <= 1.0; share += 0.1)
        edge = QColor::fromRgbF(badgeColor.redF() + (towards.redF() - badgeColor.redF()) * share,
                                badgeColor.greenF() + (towards.greenF() - badgeColor.greenF()) * share,
                                badgeColor.blueF() + (towards.blueF() - badgeColor.blueF()) * share);
    return edge;
}

QRectF IconView::fittedRect(const QSizeF &imageSize, const QRectF &bounds)
{
    const double iw = imageSize.width(), ih = imageSize.height();
    const double bw = bounds.width(), bh = bounds.height();
    if (iw <= 0 || ih <= 0)
        return QRectF(bounds.left() + bw / 2, bounds.top() + bh / 2, 0, 0);
    if (iw * bh < ih * bw) {
        const double width = iw * bh / ih;
        return QRectF(bounds.left() + (bw - width) / 2, bounds.top(), width, bh);
    }
    const double height = ih * bw / iw;
    return QRectF(bounds.left(), bounds.top() + (bh - height) / 2, bw, height);
}

void IconView::paintImage(QPainter &painter, const QRectF &bounds, const QImage &image, const QColor &tint)
{
    const QImage tinted = trestle::tinted(image, tint);
    const QSizeF logical = tinted.deviceIndependentSize();
    painter.drawImage(fittedRect(logical, bounds), tinted);
}

} // namespace quillmark
