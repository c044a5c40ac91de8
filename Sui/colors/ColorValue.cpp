#include "Sui/colors/ColorValue.h"

#include "Sui/colors/ColorSpaces.h"

#include <algorithm>
#include <cmath>

namespace sui {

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

} // namespace sui
