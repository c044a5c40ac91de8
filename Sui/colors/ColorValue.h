#pragma once

// Colour values and shape styles; the Color view is in Sui/views/colors/Color.h.

#include "Sui/effects/BlendMode.h"
#include "Sui/layout/Geometry.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace sui {

enum class ColorScheme { light, dark };

// The colour spaces a colour can be given in (Color.RGBColorSpace).
enum class RGBColorSpace { sRGB, sRGBLinear, displayP3 };

// A fixed colour in the form a platform colour keeps it (the CGColor of a SwiftUI colour): the name of its
// colour space and its components, the channels then the alpha.
struct PlatformColor {
    QString colorSpaceName;
    std::vector<double> components;
    // CGColorCreateSRGB and CGColorCreateGenericRGB.
    static PlatformColor sRGB(double red, double green, double blue, double alpha)
    {
        return {"kCGColorSpaceSRGB", {red, green, blue, alpha}};
    }
    static PlatformColor genericRGB(double red, double green, double blue, double alpha)
    {
        return {"kCGColorSpaceGenericRGB", {red, green, blue, alpha}};
    }
    bool operator==(const PlatformColor &) const = default;
};

// A colour with a value for each appearance, as a plain value. The values are sRGB, clamped to 0...1 for
// display; a colour made from components remembers them and their space (platformColor()).
// (Color, in Sui/views/colors/Color.h, is the same value usable as a view.)
class ColorValue {
public:
    ColorValue() = default;
    ColorValue(double red, double green, double blue, double opacity = 1.0);
    ColorValue(const QColor &light, const QColor &dark);
    explicit ColorValue(const QColor &both);

    static ColorValue rgb(RGBColorSpace space, double red, double green, double blue, double opacity = 1.0);
    static ColorValue white(RGBColorSpace space, double white, double opacity = 1.0);
    static ColorValue hsb(double hue, double saturation, double brightness, double opacity = 1.0);
    // A colour from a platform colour's components (a grey is one channel and the alpha, RGB three and the alpha).
    static std::optional<ColorValue> fromPlatform(const PlatformColor &color);

    ColorValue withOpacity(double factor) const;
    QColor resolve(ColorScheme scheme) const { return scheme == ColorScheme::dark ? m_dark : m_light; }
    // The platform form of a fixed colour; none for a colour that changes with the appearance.
    std::optional<PlatformColor> platformColor() const;
    bool operator==(const ColorValue &) const = default;

private:
    QColor m_light = Qt::transparent;
    QColor m_dark = Qt::transparent;
    std::optional<PlatformColor> m_definition;
};

struct GradientStop {
    ColorValue color;
    double location = 0;
    bool operator==(const GradientStop &) const = default;
};

// Where a gradient mixes the colours between its stops: in the device's RGB values, or in a perceptual space
// (Oklab), where a mix keeps its lightness and does not pass through grey.
enum class GradientColorSpace { device, perceptual };

struct Gradient {
    std::vector<GradientStop> stops;
    GradientColorSpace space = GradientColorSpace::device;
    Gradient() = default;
    Gradient(std::initializer_list<ColorValue> colors);
    explicit Gradient(const std::vector<ColorValue> &colors);
    explicit Gradient(std::vector<GradientStop> stops) : stops(std::move(stops)) {}
    Gradient colorSpace(GradientColorSpace space) const;
    // The colour at `location` (0...1, padded with the end colours beyond), mixed in the gradient's space.
    QColor colorAt(double location, ColorScheme scheme) const;
    bool operator==(const Gradient &) const = default;
};

// The gradient SwiftUI derives from one colour (Color.gradient). As a shape style it runs from top to bottom.
struct AnyGradient : Gradient {
    using Gradient::Gradient;
    AnyGradient(const Gradient &gradient) : Gradient(gradient) {}
};

// The frosted materials: a blur of what lies behind plus a tint.
enum class MaterialKind { ultraThin, thin, regular, thick, ultraThick, bar };

// A shadow on a shape style: drawn outside the shape (drop) or inside its edge (inner).
struct ShadowStyle {
    enum class Kind { drop, inner };
    Kind kind = Kind::drop;
    ColorValue color;
    double radius = 0;
    double x = 0;
    double y = 0;
    static ShadowStyle drop(const ColorValue &color, double radius, double x = 0, double y = 0)
    {
        return {Kind::drop, color, radius, x, y};
    }
    static ShadowStyle inner(const ColorValue &color, double radius, double x = 0, double y = 0)
    {
        return {Kind::inner, color, radius, x, y};
    }
    bool operator==(const ShadowStyle &) const = default;
};

// What fills or strokes a shape: a colour, a gradient, an image, a material, or a role the environment
// resolves (the foreground style and its hierarchical levels, the background style, separator, selection,
// tint, placeholder). Opacity, a blend mode, shadows and a fixed rectangle (in(rect)) can be added to any.
class ShapeStyle {
public:
    enum class Kind {
        foreground,
        color,
        linearGradient,
        radialGradient,
        angularGradient,
        ellipticalGradient,
        hierarchical,
        background,
        separator,
        selection,
        tint,
        placeholder,
        material,
        image
    };

    ShapeStyle() = default; // the environment's foreground style
    ShapeStyle(const ColorValue &color) : m_kind(Kind::color), m_color(color) {}
    // An AnyGradient as a style: top to bottom.
    ShapeStyle(const AnyGradient &gradient);

    static ShapeStyle foreground() { return {}; }
    static ShapeStyle linearGradient(const Gradient &gradient, UnitPoint startPoint, UnitPoint endPoint);
    static ShapeStyle radialGradient(const Gradient &gradient, UnitPoint center, double startRadius, double endRadius);
    static ShapeStyle angularGradient(const Gradient &gradient, UnitPoint center, Angle startAngle, Angle endAngle);
    // A conic gradient: a full turn from `angle`.
    static ShapeStyle conicGradient(const Gradient &gradient, UnitPoint center, Angle angle = Angle{});
    static ShapeStyle ellipticalGradient(const Gradient &gradient, UnitPoint center = UnitPoint::center, double startFraction = 0,
                                         double endFraction = 0.5);
    // Color.gradient: the colour as a soft top-to-bottom gradient.
    static ShapeStyle gradientOf(const ColorValue &color);
    // The hierarchical levels of the foreground style: 0 primary, 1 secondary, 2 tertiary, 3 quaternary.
    static ShapeStyle hierarchical(int level);
    static ShapeStyle background();
    static ShapeStyle separator();
    static ShapeStyle selection();
    static ShapeStyle tint();
    static ShapeStyle placeholder();
    static ShapeStyle material(MaterialKind kind);
    // ImagePaint: the part `sourceRect` (unit coordinates) of `image`, scaled by `scale` and repeated.
    static ShapeStyle image(const QImage &image, const Rect &sourceRect = Rect(0, 0, 1, 1), double scale = 1);

    Kind kind() const { return m_kind; }
    const ColorValue &color() const { return m_color; }
    const Gradient &gradient() const { return m_gradient; }
    int level() const { return m_level; }
    MaterialKind materialKind() const { return m_material; }
    // Whether the environment decides what this style draws.
    bool isSemantic() const;

    ShapeStyle opacity(double factor) const;
    double opacityFactor() const { return m_opacity; }
    ShapeStyle blendMode(BlendMode mode) const;
    BlendMode blend() const { return m_blend; }
    ShapeStyle shadow(const ShadowStyle &shadow) const;
    const std::vector<ShadowStyle> &shadows() const { return m_shadows; }
    // The style laid out in a fixed rectangle of the shape's coordinates instead of the shape's bounds.
    ShapeStyle in(const Rect &rect) const;
    // The same style with what `resolved` draws and this style's opacity, blend mode and shadows added.
    ShapeStyle replacingContent(const ShapeStyle &resolved) const;

    // A brush for painting in `rect`; the foreground style resolves to `foreground`.
    QBrush brush(const Rect &rect, ColorScheme scheme, const ColorValue &foreground) const;
    bool operator==(const ShapeStyle &) const = default;

private:
    Kind m_kind = Kind::foreground;
    ColorValue m_color;
    Gradient m_gradient;
    UnitPoint m_start = UnitPoint::top;
    UnitPoint m_end = UnitPoint::bottom;
    double m_radius0 = 0;
    double m_radius1 = 0;
    double m_opacity = 1;
    int m_level = 0;
    MaterialKind m_material = MaterialKind::regular;
    QImage m_image;
    Rect m_source;
    BlendMode m_blend = BlendMode::normal;
    std::vector<ShadowStyle> m_shadows;
    std::optional<Rect> m_in;
};

} // namespace sui
