#include "Sui/views/colors/Color.h"

#include "Sui/colors/ColorSpaces.h"
#include "Sui/colors/ShapeStyles.h"
#include "Sui/environment/PlatformServices.h"
#include "Sui/graph/Modifiers.h"

namespace sui {

using colorspace::rgb255;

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
// labelColor and secondaryLabelColor of macOS, and the accent colour (Sui/colors/ShapeStyles.cpp).
const Color Color::primary{labelColor(0)};
const Color Color::secondary{labelColor(1)};
const Color Color::accentColor{controlAccentColor()};

const ColorValue AppKitColor::systemRed{rgb255(255, 59, 48), rgb255(255, 69, 58)};
const ColorValue AppKitColor::systemGreen{rgb255(40, 205, 65), rgb255(50, 215, 75)};
const ColorValue AppKitColor::systemBlue{rgb255(0, 122, 255), rgb255(10, 132, 255)};

} // namespace sui
