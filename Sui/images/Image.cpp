#include "Sui/views/colors/Color.h"
#include "Sui/colors/ShapeStyles.h"
#include "Sui/images/Image.h"
#include "Sui/graph/Modifiers.h"
#include "Sui/graph/Node.h"
#include "Sui/render/RenderContext.h"
#include "Sui/render/FillsOnPaintingThread.h"
#include "Sui/symbols/SymbolEnvironment.h"
#include "Sui/symbols/SymbolWeight.h"
#include "Symbols/SymbolShape.h"
#include "Sui/symbols/VariableSymbols.h"
#include "Sui/images/ImagePixels.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace sui {

namespace {

// A symbol with no glyph: a crossed box, so the gap shows instead of passing for a real symbol.
void drawMissingSymbol(QPainter &p, const QRectF &bounds, const QColor &color)
{
    const double side = std::min(bounds.width(), bounds.height()) * 0.8;
    const QRectF box(bounds.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, std::max(1.0, side / 12)));
    p.drawRect(box);
    p.drawLine(box.topLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomLeft());
}

double symbolScale(ImageScale scale)
{
    switch (scale) {
    case ImageScale::small: return 0.78;
    case ImageScale::medium: return 1.0;
    case ImageScale::large: return 1.29;
    }
    return 1.0;
}

// A symbol's glyph is this much larger than its font's size: an em of the icon font holds its ink with a margin.
constexpr double glyphScale = 1.15;

double finiteOr(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

// The picture turned and mirrored as an orientation says (EXIF's eight orientations, as Core Graphics
// names them and presents them): the mirrored turns are the transpose (leftMirrored: turned clockwise, then
// mirrored) and the anti-transpose (rightMirrored: turned counter-clockwise, then mirrored).
QImage oriented(const QImage &image, Image::Orientation orientation)
{
    using O = Image::Orientation;
    QTransform t;
    bool mirror = false;
    switch (orientation) {
    case O::up: return image;
    case O::upMirrored: mirror = true; break;
    case O::down: t.rotate(180); break;
    case O::downMirrored:
        t.rotate(180);
        mirror = true;
        break;
    case O::left: t.rotate(-90); break;
    case O::leftMirrored:
        t.rotate(90);
        mirror = true;
        break;
    case O::right: t.rotate(90); break;
    case O::rightMirrored:
        t.rotate(-90);
        mirror = true;
        break;
    }
    QImage turned = image.transformed(t);
    return mirror ? turned.mirrored(true, false) : turned;
}

struct ImageOptions {
    QString name;
    bool system = false;
    QImage pixels; // a picture given as pixels
    double scale = 1;
    std::optional<double> variableValue;
    bool resizable = false;
    EdgeInsets capInsets;
    Image::ResizingMode mode = Image::ResizingMode::stretch;
    Image::Interpolation interpolation = Image::Interpolation::medium;
    bool antialiased = false;
    std::optional<Image::TemplateRenderingMode> renderingMode;
    bool operator==(const ImageOptions &o) const
    {
        return name == o.name && system == o.system && pixels.cacheKey() == o.pixels.cacheKey() && scale == o.scale &&
               variableValue == o.variableValue && resizable == o.resizable && capInsets == o.capInsets && mode == o.mode &&
               interpolation == o.interpolation && antialiased == o.antialiased && renderingMode == o.renderingMode;
    }
};

// The colour of each layer of a symbol: its level of the foreground style (hierarchical and palette), the
// primary level for all (monochrome), or the symbol's own colours where it has them (multicolor).
struct SymbolColors {
    QColor primary, secondary;
};

SymbolColors symbolColors(const EnvironmentValues &environment, const Rect &rect)
{
    const std::optional<SymbolRenderingMode> mode = environment.get(env::symbolRenderingMode);
    const QColor primary = shapeStyleBrush(ShapeStyle::hierarchical(0), rect, environment).color();
    if (mode == SymbolRenderingMode::hierarchical || mode == SymbolRenderingMode::palette)
        return {primary, shapeStyleBrush(ShapeStyle::hierarchical(1), rect, environment).color()};
    return {primary, primary};
}

// An asset symbol with the variable parts `value` does not reach dimmed, made once per picture and value.
QImage variableValueImage(const QImage &image, const VariableLayers &layers, double value)
{
    static QHash<QPair<qint64, double>, QImage> cache;
    const QPair<qint64, double> key(image.cacheKey(), value);
    if (const auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    if (cache.size() > 64)
        cache.clear();
    const QImage shown = showingVariableValue(image, layers, value);
    cache.insert(key, shown);
    return shown;
}

// A system symbol's shape centred in `rect` at a glyph size: one colour for every layer, or each layer in the
// colour its level or its own multicolour gives it where the rendering mode colours layers apart.
// A variable value dims the layers of the bands it does not reach.
void drawSymbol(QPainter &p, const QString &name, double weight, const QRectF &rect, double pixelSize, const SymbolColors &colors,
                std::optional<SymbolRenderingMode> mode, std::optional<double> variableValue)
{
    const std::optional<symbols::SymbolShape> shape = symbols::symbolShape(name, weight);
    if (!shape) {
        drawMissingSymbol(p, rect, colors.primary);
        return;
    }
    const bool layered = mode && *mode != SymbolRenderingMode::monochrome;
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(rect.center());
    p.scale(pixelSize, pixelSize);
    for (const symbols::SymbolShapeLayer &layer : shape->layers) {
        // Multicolor draws a symbol with no colours of its own as monochrome does: a knocked-out glyph in the
        // one colour of the shape around it would vanish.
        const bool ownColour = mode == SymbolRenderingMode::multicolor && layer.multicolor.isValid();
        if (layer.knockedOut && (!layered || (mode == SymbolRenderingMode::multicolor && !ownColour)))
            continue;
        QColor color = !layered ? colors.primary : ownColour ? layer.multicolor : layer.level == 0 ? colors.primary : colors.secondary;
        if (variableValue && layer.variableBand >= 0 && !(*variableValue > double(layer.variableBand) / shape->variableBands))
            color.setAlphaF(color.alphaF() * inactiveVariableLayerOpacity);
        layer.paint(p, color);
    }
}

class ImageImpl final : public ViewImpl {
public:
    explicit ImageImpl(ImageOptions options) : m_options(std::move(options)) {}
    const char *name() const override { return "Image"; }
    bool equals(const ViewImpl &other) const override
    {
        auto o = dynamic_cast<const ImageImpl *>(&other);
        return o && o->m_options == m_options;
    }
    const ImageOptions &options() const { return m_options; }
    template <typename F>
    std::shared_ptr<const ViewImpl> with(F change) const
    {
        ImageOptions o = m_options;
        change(o);
        return std::make_shared<ImageImpl>(std::move(o));
    }
    QString systemName() const { return m_options.system ? m_options.name : QString(); }

    Size sizeThatFits(Node &node, const ProposedSize &proposal) const override
    {
        const Size natural = naturalSize(node.environment());
        if (!m_options.resizable)
            return natural;
        return proposal.replacingUnspecified(natural);
    }
    void render(Node &node, RenderContext &context) const override
    {
        const Rect rect(Point(0, 0), node.presentedFrame().size());
        if (m_options.system) {
            context.drawImage(symbolImage(node.environment(), rect.size()), rect, true, m_options.antialiased);
            return;
        }
        const QImage image = picture(node.environment(), rect);
        if (image.isNull())
            return;
        if (m_options.resizable && !(m_options.capInsets == EdgeInsets{} && m_options.mode == Image::ResizingMode::stretch))
            drawResized(context, image, rect);
        else
            context.drawImage(image, rect, smooth(), m_options.antialiased);
    }

    // The picture at its natural size, tinted when it is drawn as a template.
    QImage picture(const EnvironmentValues &environment, const Rect &rect) const
    {
        if (m_options.system)
            return symbolImage(environment, naturalSize(environment));
        QImage image = source(environment);
        if (image.isNull())
            return image;
        if (m_options.variableValue)
            if (const std::optional<VariableLayers> layers = imageVariableLayers(image))
                image = variableValueImage(image, *layers, *m_options.variableValue);
        const bool asTemplate =
            m_options.renderingMode ? *m_options.renderingMode == Image::TemplateRenderingMode::template_ : isTemplateImage(image);
        return asTemplate ? tinted(image, foregroundColor(environment, rect)) : image;
    }
    Size naturalSize(const EnvironmentValues &environment) const
    {
        if (m_options.system) {
            // As high as the font's line, as wide as the symbol's glyph.
            const double side = std::ceil(symbolPixelSize(environment) * 1.2);
            const std::optional<symbols::SymbolShape> shape = symbols::symbolShape(symbolName(environment), symbolWeight(environment));
            return Size(shape ? std::ceil(shape->width * symbolPixelSize(environment) * glyphScale) : side, side);
        }
        const QImage image = source(environment);
        if (image.isNull())
            return Size(0, 0);
        return Size(image.width() / image.devicePixelRatio(), image.height() / image.devicePixelRatio());
    }

private:
    bool smooth() const { return m_options.interpolation != Image::Interpolation::none; }

    // The named picture of the services of the environment it is shown in, or the given pixels turned as
    // their orientation says at their scale.
    QImage source(const EnvironmentValues &environment) const
    {
        if (m_options.pixels.isNull())
            return namedImage(platformServicesOf(environment), m_options.name);
        return m_options.pixels;
    }

    // Cap insets keep their pixels at their size; the parts between are stretched or tiled. Insets are
    // clamped to the picture: none below zero, and the two of an axis at most the picture's length.
    void drawResized(RenderContext &context, const QImage &image, const Rect &rect) const
    {
        const double w = image.width() / image.devicePixelRatio(), h = image.height() / image.devicePixelRatio();
        const auto clampPair = [](double a, double b, double length) {
            a = std::max(0.0, finiteOr(a, 0));
            b = std::max(0.0, finiteOr(b, 0));
            if (a + b > length && a + b > 0) {
                const double k = length / (a + b);
                a *= k;
                b *= k;
            }
            return std::pair(a, b);
        };
        const auto [left, right] = clampPair(m_options.capInsets.leading, m_options.capInsets.trailing, w);
        const auto [top, bottom] = clampPair(m_options.capInsets.top, m_options.capInsets.bottom, h);
        // The destination's caps shrink with it when it is smaller than they are.
        const auto [dl, dr] = clampPair(left, right, rect.width());
        const auto [dt, db] = clampPair(top, bottom, rect.height());
        const double sx[4] = {0, left, w - right, w}, sy[4] = {0, top, h - bottom, h};
        const double dx[4] = {rect.x(), rect.x() + dl, rect.right() - dr, rect.right()};
        const double dy[4] = {rect.y(), rect.y() + dt, rect.bottom() - db, rect.bottom()};
        const double dpr = image.devicePixelRatio();
        // A part thinner than a pixel (caps that take the whole picture) is drawn from the pixel at its seam,
        // so the frame is covered whatever the insets.
        const auto atLeastOnePixel = [](double from, double length, int pixels) {
            return length >= 1 ? std::pair(from, length) : std::pair(std::clamp(std::floor(from), 0.0, pixels - 1.0), 1.0);
        };
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                const QRectF target(dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]);
                if (target.width() <= 0 || target.height() <= 0)
                    continue;
                const auto [x, width] = atLeastOnePixel(sx[col] * dpr, (sx[col + 1] - sx[col]) * dpr, image.width());
                const auto [y, height] = atLeastOnePixel(sy[row] * dpr, (sy[row + 1] - sy[row]) * dpr, image.height());
                const QRectF source(x, y, width, height);
                QImage part = image.copy(source.toAlignedRect());
                part.setDevicePixelRatio(dpr);
                const bool tiled = m_options.mode == Image::ResizingMode::tile && (row == 1 || col == 1);
                if (!tiled) {
                    context.drawImage(part, target, smooth(), m_options.antialiased);
                    continue;
                }
                // A tile keeps its size along the axes it repeats on; a cap's edge stretches across.
                const double tileW = col == 1 ? part.width() / dpr : target.width();
                const double tileH = row == 1 ? part.height() / dpr : target.height();
                QImage tile = part.scaled(QSize(std::max(1, int(std::lround(tileW * dpr))), std::max(1, int(std::lround(tileH * dpr)))),
                                          Qt::IgnoreAspectRatio, smooth() ? Qt::SmoothTransformation : Qt::FastTransformation);
                tile.setDevicePixelRatio(1);
                QBrush brush(tile);
                brush.setTransform(QTransform(1 / dpr, 0, 0, 1 / dpr, target.x(), target.y()));
                QPainterPath area;
                area.addRect(target);
                context.fillPath(area, brush, m_options.antialiased);
            }
        }
    }

    static QColor foregroundColor(const EnvironmentValues &environment, const Rect &rect)
    {
        const ColorScheme scheme = environment.get(env::colorScheme);
        if (environment.get(env::foregroundStyle))
            return shapeStyleBrush(ShapeStyle::foreground(), rect, environment).color();
        return Color::primary.resolve(scheme);
    }
    // The template's shape filled with `color`, made once per image and colour.
    static QImage tinted(const QImage &image, const QColor &color)
    {
        static QHash<QPair<qint64, QRgb>, QImage> cache;
        const QPair<qint64, QRgb> key(image.cacheKey(), color.rgba());
        if (const auto it = cache.constFind(key); it != cache.constEnd())
            return *it;
        if (cache.size() > 64)
            cache.clear();
        QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const FillsOnPaintingThread fillsHere;
        QPainter p(&result);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(QRectF(QPointF(0, 0), result.deviceIndependentSize()), color);
        p.end();
        cache.insert(key, result);
        return result;
    }
    // The symbol's name with the variants set above it.
    QString symbolName(const EnvironmentValues &environment) const
    {
        return symbols::symbolNameWithVariants(m_options.name, environment.get(env::symbolVariants).suffix());
    }
    double symbolPixelSize(const EnvironmentValues &environment) const
    {
        return environment.get(env::font).pointSize() * symbolScale(environment.get(env::imageScale));
    }
    QImage symbolImage(const EnvironmentValues &environment, const Size &size) const
    {
        const Rect rect(Point(0, 0), size);
        const SymbolColors colors = symbolColors(environment, rect);
        const SymbolVariants variants = environment.get(env::symbolVariants);
        const std::optional<SymbolRenderingMode> mode = environment.get(env::symbolRenderingMode);
        // Symbols are drawn once per name, variant, size and colours.
        static QHash<QString, QImage> cache;
        const QString key =
            QStringLiteral("%1%2/%3x%4/%5/%6/%7/%8")
                .arg(m_options.name, variants.suffix())
                .arg(size.width())
                .arg(size.height())
                .arg(colors.primary.rgba())
                .arg(colors.secondary.rgba())
                .arg(mode ? int(*mode) : -1)
                .arg(symbolPixelSize(environment)) +
            QStringLiteral("/%1/%2/%3").arg(m_options.variableValue.value_or(-1)).arg(m_options.resizable).arg(symbolWeight(environment));
        if (const auto it = cache.constFind(key); it != cache.constEnd())
            return *it;
        if (cache.size() > 256)
            cache.clear();
        const double ratio = 2;
        QImage image((size * ratio).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        // Drawn while the view graph renders, outside the display list's painting, which keeps its fills on
        // the painting thread too.
        const FillsOnPaintingThread fillsHere;
        QPainter p(&image);
        // A resizable symbol grows with its frame, as a picture does; otherwise its font sets its size.
        double glyphSize = symbolPixelSize(environment) * glyphScale;
        if (m_options.resizable) {
            const Size natural = naturalSize(environment);
            glyphSize *= std::min(size.width() / natural.width(), size.height() / natural.height());
        }
        drawSymbol(p, symbolName(environment), symbolWeight(environment), QRectF(QPointF(0, 0), size), glyphSize, colors, mode,
                   m_options.variableValue);
        p.end();
        if (m_options.variableValue)
            if (const std::optional<VariableLayers> layers = systemSymbolVariableLayers(m_options.name))
                image = showingVariableValue(image, *layers, *m_options.variableValue);
        cache.insert(key, image);
        return image;
    }
    ImageOptions m_options;
};

const ImageImpl &implOf(const Image &image) { return static_cast<const ImageImpl &>(*image.impl()); }

std::shared_ptr<ImageImpl> imageNamed(const QString &name, bool system, std::optional<double> variableValue = std::nullopt)
{
    ImageOptions o;
    o.name = name;
    o.system = system;
    if (variableValue)
        o.variableValue = std::clamp(finiteOr(*variableValue, 1), 0.0, 1.0);
    return std::make_shared<ImageImpl>(std::move(o));
}

} // namespace

QImage namedImage(const PlatformServices &services, const QString &name)
{
    if (!services.namedImage)
        return QImage();
    // A provider draws its picture (a vector file, say) while the view graph builds, outside any painting.
    const FillsOnPaintingThread fillsHere;
    return services.namedImage(name);
}

namespace {
const QString templateKey = QStringLiteral("sui-template");
}

QImage templateImage(QImage image)
{
    image.setText(templateKey, QStringLiteral("1"));
    return image;
}

bool isTemplateImage(const QImage &image) { return image.text(templateKey) == QLatin1String("1"); }

QImage imagePixels(const View &image, const EnvironmentValues &environment)
{
    const auto *impl = dynamic_cast<const ImageImpl *>(image.impl().get());
    if (!impl)
        return QImage();
    const Size size = impl->naturalSize(environment);
    QImage picture = impl->picture(environment, Rect(Point(0, 0), size));
    if (picture.isNull() || size.width() <= 0 || size.height() <= 0)
        return QImage();
    // the natural size is what the picture's pixels and ratio say
    picture.setDevicePixelRatio(picture.width() / size.width());
    return picture;
}

Image::Image(const QString &name) : View(imageNamed(name, false)) {}

Image::Image(const QString &name, double variableValue) : View(imageNamed(name, false, variableValue)) {}

Image::Image(const QImage &image, double scale, Orientation orientation)
    : View(std::make_shared<ImageImpl>([&] {
          ImageOptions o;
          o.scale = finiteOr(scale, 1) > 0 ? finiteOr(scale, 1) : 1;
          o.pixels = oriented(image, orientation);
          if (!o.pixels.isNull())
              o.pixels.setDevicePixelRatio(o.scale);
          return o;
      }()))
{
}

Image Image::systemName(const QString &name) { return Image(imageNamed(name, true)); }

Image Image::systemName(const QString &name, double variableValue) { return Image(imageNamed(name, true, variableValue)); }

QString Image::systemSymbolName() const { return implOf(*this).systemName(); }

Image Image::resizable() const
{
    return Image(implOf(*this).with([](ImageOptions &o) { o.resizable = true; }));
}

Image Image::resizable(const EdgeInsets &capInsets, ResizingMode mode) const
{
    return Image(implOf(*this).with([&](ImageOptions &o) {
        o.resizable = true;
        o.capInsets = capInsets;
        o.mode = mode;
    }));
}

Image Image::interpolation(Interpolation interpolation) const
{
    return Image(implOf(*this).with([&](ImageOptions &o) { o.interpolation = interpolation; }));
}

Image Image::antialiased(bool active) const
{
    return Image(implOf(*this).with([&](ImageOptions &o) { o.antialiased = active; }));
}

Image Image::renderingMode(std::optional<TemplateRenderingMode> mode) const
{
    return Image(implOf(*this).with([&](ImageOptions &o) { o.renderingMode = mode; }));
}

} // namespace sui
