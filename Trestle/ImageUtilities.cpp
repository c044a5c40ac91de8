#include "Trestle/ImageUtilities.h"

#include "Trestle/AssetCatalog.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QRadialGradient>

#include <cmath>

namespace trestle {

QImage tinted(const QImage &image, const QColor &color)
{
    QImage copy = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&copy);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(QRectF(QPointF(0, 0), copy.deviceIndependentSize()), color);
    return copy;
}

QImage accentTinted(const QImage &image) { return tinted(image, QGuiApplication::palette().color(QPalette::Highlight)); }

QIcon copyWithTemplate(const QIcon &icon, bool isTemplate)
{
    QIcon copy = icon;
    copy.detach();
    copy.setIsMask(isTemplate);
    return copy;
}

QIcon templateCopy(const QIcon &icon) { return copyWithTemplate(icon, true); }

QIcon nonTemplateCopy(const QIcon &icon) { return copyWithTemplate(icon, false); }

std::optional<QImage> resized(const QImage &image, const QSizeF &size)
{
    constexpr qreal limit = 1 << 15;
    if (!std::isfinite(size.width()) || !std::isfinite(size.height()) || size.width() >= limit || size.height() >= limit)
        return std::nullopt;
    const int width = int(size.width());
    const int height = int(size.height());
    if (width <= 0 || height <= 0)
        return std::nullopt;
    QImage bitmap(width, height, QImage::Format_ARGB32_Premultiplied);
    if (bitmap.isNull())
        return std::nullopt;
    bitmap.fill(Qt::transparent);
    {
        QPainter painter(&bitmap);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRectF(0, 0, width, height), image);
    }
    // The point size is the requested size: 10 pixels shown as 10.9 points.
    bitmap.setDevicePixelRatio(width / size.width());
    return bitmap;
}

std::optional<QByteArray> pngData(const QImage &image)
{
    if (image.isNull())
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return std::nullopt;
    return bytes;
}

QImage exclamationSign(const QColor &color, const QSize &size)
{
    const QImage sign = AssetCatalog::image(QStringLiteral("exclamation-sign"), size, false);
    return sign.isNull() ? sign : tinted(sign, color);
}

const QIcon &newFlagIcon(bool dark)
{
    const auto make = [](bool darkAppearance) {
        QIcon flag;
        const auto color = AssetCatalog::color(QStringLiteral("new-flag-icon"));
        for (const qreal ratio : {1.0, 2.0}) {
            QImage image = AssetCatalog::image(QStringLiteral("new-flag-icon"), QSize(15, 15), false, ratio);
            if (!image.isNull() && color)
                image = tinted(image, color->resolved(darkAppearance));
            flag.addPixmap(QPixmap::fromImage(image));
        }
        return flag;
    };
    static const QIcon light = make(false);
    static const QIcon darkIcon = make(true);
    return dark ? darkIcon : light;
}

QGradientStops gradientStops(const QList<QColor> &colors)
{
    QGradientStops stops;
    if (colors.size() == 1)
        stops.append({0.0, colors.first()});
    for (qsizetype i = 0; colors.size() > 1 && i < colors.size(); ++i)
        stops.append({qreal(i) / qreal(colors.size() - 1), colors[i]});
    return stops;
}

void drawRadialGradient(QPainter &painter, const QList<QColor> &colors, const QRectF &rect)
{
    if (colors.isEmpty())
        return;
    QRadialGradient gradient(rect.center(), rect.center().x());
    gradient.setStops(gradientStops(colors));
    gradient.setSpread(QGradient::PadSpread);
    const QRectF area = painter.hasClipping() ? painter.clipBoundingRect() : QRectF(painter.window());
    painter.fillRect(area, gradient);
}

} // namespace trestle
