#pragma once

#include "Sui/colors/ColorValue.h"
#include "Sui/views/View.h"

#include <QString>

#include <optional>

namespace sui {

// A colour: a value for each appearance, and a view that fills the space offered with it.
class Color : public View, public ColorValue {
public:
    Color() : Color(ColorValue()) {} // clear
    Color(const ColorValue &value);
    Color(double red, double green, double blue, double opacity = 1.0);
    Color(const QColor &light, const QColor &dark);
    explicit Color(const QColor &both);
    // Color(_:red:green:blue:opacity:) and Color(_:white:opacity:) in a colour space.
    Color(RGBColorSpace space, double red, double green, double blue, double opacity = 1.0);
    Color(RGBColorSpace space, double white, double opacity = 1.0);
    // Color(cgColor:): a platform colour; a form it cannot read (no channels) gives clear.
    explicit Color(const PlatformColor &platform);
    static Color fromWhite(double white, double opacity = 1.0);
    static Color fromHSB(double hue, double saturation, double brightness, double opacity = 1.0);
    // A colour of the application's assets by name (NSColor(named:)): made in a body, from its services'
    // namedColor (PlatformServices.h); clear when they have no colour of that name.
    static Color named(const QString &name);

    // The system colours of macOS (light and dark appearance values).
    static const Color red, orange, yellow, green, mint, teal, cyan, blue, indigo, purple, pink, brown, gray, black, white, clear, primary,
        secondary, accentColor;

    // The same colour with its opacity multiplied (Color.opacity), and the colour as a soft gradient.
    Color opacity(double factor) const;
    AnyGradient gradient() const;
    // Color.cgColor: the platform form of a fixed colour; none for one that changes with the appearance.
    std::optional<PlatformColor> cgColor() const { return platformColor(); }
    bool operator==(const Color &other) const { return ColorValue::operator==(other); }
};

// AppKit's dynamic system colours (NSColor.systemRed, ...), which Color(nsColor:) takes as they are.
struct AppKitColor {
    static const ColorValue systemRed, systemGreen, systemBlue;
};

} // namespace sui
