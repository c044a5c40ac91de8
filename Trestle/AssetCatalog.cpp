#include "Trestle/AssetCatalog.h"

#include "Trestle/Bundle.h"
#include "Trestle/OnDemandPixmapIconEngine.h"

#include "Symbols/SymbolShape.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>
#include <algorithm>
#include <optional>

namespace trestle {

namespace {

struct Catalogue {
    bool loaded = false;
    QHash<QString, DynamicColor> colors;
};

Catalogue &catalogue()
{
    static Catalogue instance;
    if (!instance.loaded) {
        instance.loaded = true;
        QFile file(resourcePath(QStringLiteral("Assets/colors.json")));
        if (file.open(QIODevice::ReadOnly)) {
            const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
            for (auto it = root.begin(); it != root.end(); ++it) {
                const QJsonObject entry = it.value().toObject();
                const auto parse = [](const QString &text) {
                    // "#rrggbbaa" as the catalogue writes it; QColor reads "#aarrggbb".
                    if (text.size() == 9 && text.startsWith(QLatin1Char('#')))
                        return QColor(QLatin1Char('#') + text.right(2) + text.mid(1, 6));
                    return QColor(text);
                };
                const QColor light = parse(entry.value(QLatin1String("light")).toString());
                const QColor dark = parse(entry.value(QLatin1String("dark")).toString(entry.value(QLatin1String("light")).toString()));
                if (light.isValid() && dark.isValid())
                    instance.colors.insert(it.key(), DynamicColor{it.key(), dark, light});
            }
        }
    }
    return instance;
}

// Asset names are plain names; anything that could name another folder is refused.
bool isPlainName(const QString &name) { return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.startsWith(QLatin1Char('.')); }

// The file of the named image for the appearance: its dark variant when it has one.
QString imagePath(const QString &name, bool darkAppearance)
{
    if (!isPlainName(name))
        return {};
    QString path;
    if (darkAppearance)
        path = resourcePath(QStringLiteral("Assets/images/") + name + QStringLiteral("-dark.svg"));
    if (path.isEmpty())
        path = resourcePath(QStringLiteral("Assets/images/") + name + QStringLiteral(".svg"));
    return path;
}

QImage renderImage(QSvgRenderer &renderer, const QSize &size, qreal devicePixelRatio)
{
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// Icons are pixmaps, which live on the GUI thread only, so one cache without a lock does.
QHash<QString, QIcon> &iconCache()
{
    static QHash<QString, QIcon> icons;
    return icons;
}

} // namespace

std::optional<DynamicColor> AssetCatalog::color(const QString &name)
{
    const auto &colors = catalogue().colors;
    const auto it = colors.constFind(name);
    if (it == colors.constEnd())
        return std::nullopt;
    return *it;
}

QImage AssetCatalog::image(const QString &name, const QSize &size, bool darkAppearance, qreal devicePixelRatio)
{
    if (size.isEmpty())
        return {};
    const QString path = imagePath(name, darkAppearance);
    if (path.isEmpty())
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    return renderImage(renderer, size, devicePixelRatio);
}

QIcon AssetCatalog::icon(const QString &name, bool darkAppearance)
{
    const QString path = imagePath(name, darkAppearance);
    if (path.isEmpty())
        return {};
    // Toolbar and code-block buttons ask for the same few icons again and again; each
    // costs a parse of its file, and each size a rendering when first shown. Keyed by the
    // file, so a new resource root finds its own.
    QHash<QString, QIcon> &icons = iconCache();
    if (const auto found = icons.constFind(path); found != icons.constEnd())
        return *found;
    auto renderer = std::make_shared<QSvgRenderer>(path);
    if (!renderer->isValid())
        return {};
    const QIcon icon = OnDemandPixmapIconEngine::forSides(
        [renderer](int side) { return QPixmap::fromImage(renderImage(*renderer, QSize(side, side), 1.0)); });
    icons.insert(path, icon);
    return icon;
}

QImage AssetCatalog::systemSymbol(const QString &symbolName, const QSize &size, const QColor &color, qreal devicePixelRatio)
{
    const std::optional<symbols::SymbolShape> shape = symbols::symbolShape(symbolName);
    if (!shape || size.isEmpty())
        return {};
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    // The symbol's em as large as the smaller side, centred.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(QRectF(QPointF(0, 0), QSizeF(size)).center());
    const double em = qMin(size.width(), size.height());
    painter.scale(em, em);
    shape->paintMonochrome(painter, color);
    return image;
}

QImage AssetCatalog::symbolImage(const QString &symbolName, double em, const QColor &color, qreal devicePixelRatio)
{
    const std::optional<symbols::SymbolShape> shape = symbols::symbolShape(symbolName);
    if (!shape || !(em > 0))
        return {};
    QRectF ink;
    for (const symbols::SymbolShapeLayer &layer : shape->layers)
        ink |= layer.path.boundingRect();
    const double margin = std::max(0.0, (shape->width - ink.width()) / 2);
    const QSizeF box = QSizeF(shape->width, ink.height() + 2 * margin) * em;
    QImage image((box * devicePixelRatio).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(QRectF(QPointF(0, 0), box).center());
    painter.scale(em, em);
    painter.translate(-ink.center());
    shape->paintMonochrome(painter, color);
    return image;
}

void AssetCatalog::reload()
{
    catalogue() = Catalogue();
    iconCache().clear();
}

QString AssetCatalog::symbolFontFile()
{
    return QStringLiteral("/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");
}

QString AssetCatalog::symbolFontFamily()
{
    static const QString family = [] {
        // Registered once the system's fonts are read, after their copies of it: the database then draws the
        // family from this file, not from the WOFF2 copy, which takes about 27M instructions to decompress.
        QFontDatabase::families();
        const int id = QFontDatabase::addApplicationFont(symbolFontFile());
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QStringLiteral("Material Icons") : families.first();
    }();
    return family;
}

} // namespace trestle
