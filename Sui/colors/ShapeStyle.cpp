#include "Sui/colors/ColorValue.h"

#include "Sui/colors/ColorSpaces.h"

#include <QBrush>
#include <QConicalGradient>
#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace sui {

namespace {

using Stops = std::vector<std::pair<double, QColor>>;

double finiteOr(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

// The part of an image an image paint tiles, premultiplied. The same part of the same picture gives the same
// image each time, so a layer drawn with it (a shadow) is found again in the layer cache by the texture's key
// instead of being drawn and blurred anew every frame.
QImage imageTile(const QImage &image, const QRect &source)
{
    struct Tile {
        qint64 imageKey;
        QRect source;
        QImage tile;
    };
    thread_local std::vector<Tile> recent;
    const auto found =
        std::find_if(recent.begin(), recent.end(), [&](const Tile &t) { return t.imageKey == image.cacheKey() && t.source == source; });
    if (found != recent.end())
        return found->tile;
    QImage tile;
    if (image.format() == QImage::Format_ARGB32_Premultiplied) {
        // A view of the picture's own pixels, which it keeps alive: a copy of a large picture in fresh memory
        // costs milliseconds.
        auto *kept = new QImage(image);
        tile = QImage(
            kept->constScanLine(source.top()) + std::size_t(source.left()) * 4, source.width(), source.height(), kept->bytesPerLine(),
            QImage::Format_ARGB32_Premultiplied, [](void *picture) { delete static_cast<QImage *>(picture); }, kept);
    } else {
        tile = image.copy(source).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    tile.setDevicePixelRatio(1);
    if (recent.size() == 4)
        recent.erase(recent.begin());
    recent.push_back({image.cacheKey(), source, tile});
    return tile;
}

// The gradient as positions 0...1 along its axis with their colours: its ends, its stops between, and in a
// perceptual space the colours between each pair of them, since Qt mixes the device's values.
Stops axisStops(const Gradient &gradient, ColorScheme scheme, double from = 0, double to = 1)
{
    Stops out{{0.0, gradient.colorAt(from, scheme)}};
    std::vector<GradientStop> sorted = gradient.stops;
    std::stable_sort(sorted.begin(), sorted.end(), [](const GradientStop &a, const GradientStop &b) { return a.location < b.location; });
    for (const GradientStop &stop : sorted) {
        if (stop.location > from && stop.location < to)
            out.push_back({(stop.location - from) / (to - from), stop.color.resolve(scheme)});
    }
    out.push_back({1.0, gradient.colorAt(to, scheme)});
    if (gradient.space == GradientColorSpace::perceptual) {
        Stops fine;
        for (std::size_t i = 0; i + 1 < out.size(); ++i) {
            fine.push_back(out[i]);
            const double a = out[i].first, b = out[i + 1].first;
            for (int k = 1; k < 16; ++k) {
                const double t = a + (b - a) * k / 16;
                fine.push_back({t, gradient.colorAt(from + t * (to - from), scheme)});
            }
        }
        fine.push_back(out.back());
        out = std::move(fine);
    }
    return out;
}

// Qt keeps one colour per position; positions that coincide (a hard edge) are moved apart slightly, in order.
void setStops(QGradient &g, Stops stops, double opacity)
{
    double last = -1;
    QGradientStops qt;
    for (auto &[position, color] : stops) {
        position = std::clamp(std::max(position, last + 1e-6), 0.0, 1.0);
        last = position;
        color.setAlphaF(float(color.alphaF() * opacity));
        qt.push_back({position, color});
    }
    g.setStops(qt);
}

QColor withOpacity(QColor c, double opacity)
{
    c.setAlphaF(float(c.alphaF() * std::clamp(opacity, 0.0, 1.0)));
    return c;
}

// Radial stops for radii r0 to r1: a start past the end draws the same rings from the other side, and equal
// radii are a hard edge between the first and last colours.
QBrush radialBrush(const Gradient &gradient, ColorScheme scheme, double opacity, QPointF center, double r0, double r1)
{
    r0 = std::max(0.0, finiteOr(r0, 0)), r1 = std::max(0.0, finiteOr(r1, 0));
    Stops stops = axisStops(gradient, scheme);
    if (r0 > r1) {
        std::swap(r0, r1);
        std::reverse(stops.begin(), stops.end());
        for (auto &stop : stops)
            stop.first = 1 - stop.first;
    }
    if (r1 <= 0)
        return QBrush(withOpacity(stops.back().second, opacity));
    if (r1 - r0 < 1e-3)
        r1 = r0 + 1e-3;
    QRadialGradient g(center, r1, center, r0);
    setStops(g, std::move(stops), opacity);
    return QBrush(g);
}

// An angular gradient: colours at fractions of a clockwise turn from `startAngle`. A sweep past a full turn
// shows its last turn; a shorter one leaves a gap painted with the last colour, then from halfway the first.
QBrush angularBrush(const Gradient &gradient, ColorScheme scheme, double opacity, QPointF center, double start, double end)
{
    const double turn = 2 * std::numbers::pi;
    start = finiteOr(start, 0), end = finiteOr(end, start);
    const double sweep = end - start;
    Stops turnStops;
    double origin = start;
    if (sweep >= turn - 1e-9) {
        origin = end - turn;
        const double from = (origin - start) / sweep;
        for (const auto &[position, color] : axisStops(gradient, scheme, from, 1.0))
            turnStops.push_back({position, color});
    } else {
        const double covered = std::max(0.0, sweep) / turn;
        for (const auto &[position, color] : axisStops(gradient, scheme))
            turnStops.push_back({position * covered, color});
        const QColor first = gradient.colorAt(0, scheme), last = gradient.colorAt(1, scheme);
        const double middle = covered + (1 - covered) / 2;
        turnStops.push_back({middle, last});
        turnStops.push_back({middle, first});
        turnStops.push_back({1.0, first});
    }
    // Qt's conical gradient runs counter-clockwise from its angle, SwiftUI's clockwise.
    QConicalGradient g(center, -origin * 180 / std::numbers::pi);
    Stops reversed;
    for (auto it = turnStops.rbegin(); it != turnStops.rend(); ++it)
        reversed.push_back({1 - it->first, it->second});
    setStops(g, std::move(reversed), opacity);
    return QBrush(g);
}

} // namespace

ShapeStyle::ShapeStyle(const AnyGradient &gradient) : ShapeStyle(linearGradient(gradient, UnitPoint::top, UnitPoint::bottom)) {}

ShapeStyle ShapeStyle::linearGradient(const Gradient &gradient, UnitPoint startPoint, UnitPoint endPoint)
{
    ShapeStyle s;
    s.m_kind = Kind::linearGradient;
    s.m_gradient = gradient;
    s.m_start = startPoint;
    s.m_end = endPoint;
    return s;
}

ShapeStyle ShapeStyle::radialGradient(const Gradient &gradient, UnitPoint center, double startRadius, double endRadius)
{
    ShapeStyle s;
    s.m_kind = Kind::radialGradient;
    s.m_gradient = gradient;
    s.m_start = center;
    s.m_radius0 = startRadius;
    s.m_radius1 = endRadius;
    return s;
}

// Angular and elliptical gradients keep a centre and two numbers, as a radial one does.
ShapeStyle ShapeStyle::angularGradient(const Gradient &gradient, UnitPoint center, Angle startAngle, Angle endAngle)
{
    ShapeStyle s = radialGradient(gradient, center, startAngle.radians, endAngle.radians);
    s.m_kind = Kind::angularGradient;
    return s;
}

ShapeStyle ShapeStyle::conicGradient(const Gradient &gradient, UnitPoint center, Angle angle)
{
    return angularGradient(gradient, center, angle, Angle{angle.radians + 2 * std::numbers::pi});
}

ShapeStyle ShapeStyle::ellipticalGradient(const Gradient &gradient, UnitPoint center, double startFraction, double endFraction)
{
    ShapeStyle s = radialGradient(gradient, center, startFraction, endFraction);
    s.m_kind = Kind::ellipticalGradient;
    return s;
}

ShapeStyle ShapeStyle::gradientOf(const ColorValue &color)
{
    // AnyGradient of a colour: the colour itself at the bottom, a slightly lighter tint of it at the top.
    auto lighter = [](const QColor &c) {
        QColor l = c;
        const float k = 0.12f;
        l.setRgbF(c.redF() + (1 - c.redF()) * k, c.greenF() + (1 - c.greenF()) * k, c.blueF() + (1 - c.blueF()) * k, c.alphaF());
        return l;
    };
    const ColorValue top(lighter(color.resolve(ColorScheme::light)), lighter(color.resolve(ColorScheme::dark)));
    return linearGradient(Gradient{top, color}, UnitPoint::top, UnitPoint::bottom);
}

ShapeStyle ShapeStyle::hierarchical(int level)
{
    ShapeStyle s;
    s.m_kind = Kind::hierarchical;
    s.m_level = std::clamp(level, 0, 3);
    return s;
}

// The roles the environment resolves.
#define SUI_SHAPE_STYLE_ROLE(name)                                                                                                         \
    ShapeStyle ShapeStyle::name()                                                                                                          \
    {                                                                                                                                      \
        ShapeStyle s;                                                                                                                      \
        s.m_kind = Kind::name;                                                                                                             \
        return s;                                                                                                                          \
    }
SUI_SHAPE_STYLE_ROLE(background)
SUI_SHAPE_STYLE_ROLE(separator)
SUI_SHAPE_STYLE_ROLE(selection)
SUI_SHAPE_STYLE_ROLE(tint)
SUI_SHAPE_STYLE_ROLE(placeholder)
#undef SUI_SHAPE_STYLE_ROLE

ShapeStyle ShapeStyle::material(MaterialKind kind)
{
    ShapeStyle s;
    s.m_kind = Kind::material;
    s.m_material = kind;
    return s;
}

ShapeStyle ShapeStyle::image(const QImage &image, const Rect &sourceRect, double scale)
{
    ShapeStyle s;
    s.m_kind = Kind::image;
    s.m_image = image;
    s.m_source = sourceRect;
    s.m_radius0 = scale;
    return s;
}

bool ShapeStyle::isSemantic() const
{
    return m_kind == Kind::foreground || m_kind == Kind::hierarchical || m_kind == Kind::background || m_kind == Kind::separator ||
           m_kind == Kind::selection || m_kind == Kind::tint || m_kind == Kind::placeholder;
}

ShapeStyle ShapeStyle::opacity(double factor) const
{
    ShapeStyle s = *this;
    s.m_opacity *= std::clamp(finiteOr(factor, 1), 0.0, 1.0);
    return s;
}

ShapeStyle ShapeStyle::blendMode(BlendMode mode) const
{
    ShapeStyle s = *this;
    s.m_blend = mode;
    return s;
}

ShapeStyle ShapeStyle::shadow(const ShadowStyle &shadow) const
{
    ShapeStyle s = *this;
    s.m_shadows.push_back(shadow);
    return s;
}

ShapeStyle ShapeStyle::in(const Rect &rect) const
{
    ShapeStyle s = *this;
    s.m_in = rect;
    return s;
}

ShapeStyle ShapeStyle::replacingContent(const ShapeStyle &resolved) const
{
    ShapeStyle s = resolved;
    s.m_opacity *= m_opacity;
    if (m_blend != BlendMode::normal)
        s.m_blend = m_blend;
    s.m_shadows.insert(s.m_shadows.end(), m_shadows.begin(), m_shadows.end());
    if (m_in)
        s.m_in = m_in;
    return s;
}

QBrush ShapeStyle::brush(const Rect &shapeRect, ColorScheme scheme, const ColorValue &foreground) const
{
    const Rect rect = m_in.value_or(shapeRect);
    switch (m_kind) {
    case Kind::color: return QBrush(withOpacity(m_color.resolve(scheme), m_opacity));
    case Kind::linearGradient: {
        const QPointF a = m_start.in(rect), b = m_end.in(rect);
        if (a == b)
            return QBrush(withOpacity(m_gradient.colorAt(0, scheme), m_opacity));
        QLinearGradient g(a, b);
        setStops(g, axisStops(m_gradient, scheme), m_opacity);
        return QBrush(g);
    }
    case Kind::radialGradient: return radialBrush(m_gradient, scheme, m_opacity, m_start.in(rect), m_radius0, m_radius1);
    case Kind::ellipticalGradient: {
        // Laid out in the unit square and stretched to the rectangle: the fractions are of its width and height.
        if (!(rect.width() > 0 && rect.height() > 0))
            return QBrush(withOpacity(m_gradient.colorAt(1, scheme), m_opacity));
        QBrush b = radialBrush(m_gradient, scheme, m_opacity, QPointF(m_start.x, m_start.y), m_radius0, m_radius1);
        b.setTransform(QTransform(rect.width(), 0, 0, rect.height(), rect.x(), rect.y()));
        return b;
    }
    case Kind::angularGradient: return angularBrush(m_gradient, scheme, m_opacity, m_start.in(rect), m_radius0, m_radius1);
    case Kind::image: {
        if (m_image.isNull())
            return QBrush(Qt::transparent);
        const QRect source = QRectF(m_source.x() * m_image.width(), m_source.y() * m_image.height(), m_source.width() * m_image.width(),
                                    m_source.height() * m_image.height())
                                 .toAlignedRect()
                                 .intersected(m_image.rect());
        if (source.isEmpty())
            return QBrush(Qt::transparent);
        QBrush b(imageTile(m_image, source));
        const double scale = std::clamp(finiteOr(m_radius0, 1), 1e-3, 1e3) / m_image.devicePixelRatio();
        b.setTransform(QTransform(scale, 0, 0, scale, rect.x(), rect.y()));
        return b;
    }
    default:
        // Roles and materials are resolved before drawing; unresolved, they draw in the foreground colour.
        return QBrush(withOpacity(foreground.resolve(scheme), m_opacity));
    }
}

} // namespace sui
