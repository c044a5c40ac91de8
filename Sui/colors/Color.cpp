#include "Sui/colors/Color.h"

#include "Sui/graph/Modifiers.h"

#include "Sui/colors/ColorSpaces.h"
#include "Sui/environment/PlatformServices.h"

#include <algorithm>
#include <cmath>

namespace sui {

using colorspace::rgb255;

ColorValue::ColorValue(double red, double green, double blue, double opacity)
    : ColorValue(rgb(RGBColorSpace::sRGB, red, green, blue, opacity))
{
}

namespace {
const char *spaceName(RGBColorSpace space)
{
    switch (space) {
    case RGBColorSpace::sRGB: return "kCGColorSpaceSRGB";
    case RGBColorSpace::sRGBLinear: return "kCGColorSpaceLinearSRGB";
    case RGBColorSpace::displayP3: return "kCGColorSpaceDisplayP3";
    }
    return "";
}

colorspace::Rgb toSRGB(RGBColorSpace space, const colorspace::Rgb &c)
{
    switch (space) {
    case RGBColorSpace::sRGB: return c;
    case RGBColorSpace::sRGBLinear: return colorspace::linearSRGBToSRGB(c);
    case RGBColorSpace::displayP3: return colorspace::displayP3ToSRGB(c);
    }
    return c;
}

double finite(double v) { return std::isfinite(v) ? v : 0.0; }
} // namespace

ColorValue ColorValue::rgb(RGBColorSpace space, double red, double green, double blue, double opacity)
{
    red = finite(red), green = finite(green), blue = finite(blue), opacity = finite(opacity);
    ColorValue c(colorspace::displayed(toSRGB(space, {red, green, blue}), opacity));
    c.m_definition = PlatformColor{spaceName(space), {red, green, blue, opacity}};
    return c;
}

ColorValue ColorValue::white(RGBColorSpace space, double white, double opacity)
{
    white = finite(white), opacity = finite(opacity);
    ColorValue c(colorspace::displayed(toSRGB(space, {white, white, white}), opacity));
    // Core Graphics keeps a grey as one channel and the alpha.
    c.m_definition = PlatformColor{
        space == RGBColorSpace::sRGBLinear ? "kCGColorSpaceExtendedLinearGray" : "kCGColorSpaceGenericGrayGamma2_2", {white, opacity}};
    return c;
}

ColorValue ColorValue::hsb(double hue, double saturation, double brightness, double opacity)
{
    const colorspace::Rgb c = colorspace::hsbToSRGB(finite(hue), finite(saturation), finite(brightness));
    return rgb(RGBColorSpace::sRGB, c[0], c[1], c[2], opacity);
}

std::optional<ColorValue> ColorValue::fromPlatform(const PlatformColor &color)
{
    const std::vector<double> &c = color.components;
    std::optional<ColorValue> value;
    if (c.size() == 2)
        value = white(RGBColorSpace::sRGB, c[0], c[1]);
    else if (c.size() == 4)
        value = rgb(color.colorSpaceName == spaceName(RGBColorSpace::displayP3)    ? RGBColorSpace::displayP3
                    : color.colorSpaceName == spaceName(RGBColorSpace::sRGBLinear) ? RGBColorSpace::sRGBLinear
                                                                                   : RGBColorSpace::sRGB,
                    c[0], c[1], c[2], c[3]);
    if (value)
        value->m_definition = color;
    return value;
}

std::optional<PlatformColor> ColorValue::platformColor() const
{
    if (m_definition)
        return m_definition;
    if (m_light != m_dark)
        return std::nullopt;
    const QColor c = m_light.toRgb();
    return PlatformColor{spaceName(RGBColorSpace::sRGB), {c.redF(), c.greenF(), c.blueF(), c.alphaF()}};
}

ColorValue::ColorValue(const QColor &light, const QColor &dark) : m_light(light), m_dark(dark) {}
ColorValue::ColorValue(const QColor &both) : m_light(both), m_dark(both) {}

ColorValue ColorValue::withOpacity(double factor) const
{
    ColorValue c = *this;
    const float f = float(std::clamp(finite(factor), 0.0, 1.0));
    c.m_light.setAlphaF(m_light.alphaF() * f);
    c.m_dark.setAlphaF(m_dark.alphaF() * f);
    if (c.m_definition && !c.m_definition->components.empty())
        c.m_definition->components.back() *= f;
    return c;
}

Color::Color(const ColorValue &value) : View(make::color(value)), ColorValue(value) {}
Color::Color(double red, double green, double blue, double opacity) : Color(ColorValue(red, green, blue, opacity)) {}
Color::Color(const QColor &light, const QColor &dark) : Color(ColorValue(light, dark)) {}
Color::Color(const QColor &both) : Color(ColorValue(both)) {}
Color::Color(RGBColorSpace space, double red, double green, double blue, double opacity)
    : Color(ColorValue::rgb(space, red, green, blue, opacity))
{
}
Color::Color(RGBColorSpace space, double white, double opacity) : Color(ColorValue::white(space, white, opacity)) {}
Color::Color(const PlatformColor &platform) : Color(ColorValue::fromPlatform(platform).value_or(ColorValue(0, 0, 0, 0))) {}
Color Color::fromWhite(double white, double opacity) { return Color(RGBColorSpace::sRGB, white, opacity); }
Color Color::fromHSB(double hue, double saturation, double brightness, double opacity)
{
    return Color(ColorValue::hsb(hue, saturation, brightness, opacity));
}
Color Color::opacity(double factor) const { return Color(withOpacity(factor)); }
Color Color::named(const QString &name)
{
    const PlatformServices &services = currentPlatformServices();
    const std::optional<ColorValue> color = services.namedColor ? services.namedColor(name) : std::nullopt;
    return Color(color.value_or(ColorValue(0, 0, 0, 0)));
}

AnyGradient Color::gradient() const { return ShapeStyle::gradientOf(*this).gradient(); }

// The standard colours of macOS in the light and dark appearance (sRGB), from Apple's Human Interface
// Guidelines, "Color", table of system colours for macOS.
const Color Color::red{rgb255(255, 59, 48), rgb255(255, 69, 58)};
const Color Color::orange{rgb255(255, 149, 0), rgb255(255, 159, 10)};
const Color Color::yellow{rgb255(255, 204, 0), rgb255(255, 214, 10)};
const Color Color::green{rgb255(40, 205, 65), rgb255(50, 215, 75)};
const Color Color::mint{rgb255(0, 199, 190), rgb255(102, 212, 207)};
const Color Color::teal{rgb255(89, 173, 196), rgb255(106, 196, 220)};
const Color Color::cyan{rgb255(85, 190, 240), rgb255(90, 200, 245)};
const Color Color::blue{rgb255(0, 122, 255), rgb255(10, 132, 255)};
const Color Color::indigo{rgb255(88, 86, 214), rgb255(94, 92, 230)};
const Color Color::purple{rgb255(175, 82, 222), rgb255(191, 90, 242)};
const Color Color::pink{rgb255(255, 45, 85), rgb255(255, 55, 95)};
const Color Color::brown{rgb255(162, 132, 94), rgb255(172, 142, 104)};
const Color Color::gray{rgb255(142, 142, 147), rgb255(152, 152, 157)};
const Color Color::black{rgb255(0, 0, 0), rgb255(0, 0, 0)};
const Color Color::white{rgb255(255, 255, 255), rgb255(255, 255, 255)};
const Color Color::clear{rgb255(0, 0, 0, 0), rgb255(0, 0, 0, 0)};
// labelColor and secondaryLabelColor of macOS.
const Color Color::primary{rgb255(0, 0, 0, 0.85), rgb255(255, 255, 255, 0.85)};
const Color Color::secondary{rgb255(0, 0, 0, 0.5), rgb255(255, 255, 255, 0.55)};
// The default accent colour of macOS (controlAccentColor with the blue accent).
const Color Color::accentColor{rgb255(0, 122, 255), rgb255(10, 132, 255)};

const ColorValue AppKitColor::systemRed{rgb255(255, 59, 48), rgb255(255, 69, 58)};
const ColorValue AppKitColor::systemGreen{rgb255(40, 205, 65), rgb255(50, 215, 75)};
const ColorValue AppKitColor::systemBlue{rgb255(0, 122, 255), rgb255(10, 132, 255)};

} // namespace sui
