#pragma once

#include "Sui/colors/ColorSpaces.h"

#include <QColor>

#include <algorithm>

namespace sui {

// A colour as animatable inputs: red to blue passes through the colours between. The channels are linear
// sRGB, as SwiftUI's resolved colours are, so a mix half-way is as light as the eye expects.
struct ColorComponents {
    double red = 0, green = 0, blue = 0, alpha = 0;

    static ColorComponents of(const QColor &c)
    {
        return {colorspace::decodeSRGB(c.redF()), colorspace::decodeSRGB(c.greenF()), colorspace::decodeSRGB(c.blueF()), c.alphaF()};
    }
    QColor color() const
    {
        const auto channel = [](double linear) { return float(std::clamp(colorspace::encodeSRGB(linear), 0.0, 1.0)); };
        QColor c;
        c.setRgbF(channel(red), channel(green), channel(blue), float(std::clamp(alpha, 0.0, 1.0)));
        return c;
    }
    template <typename F>
    void fields(F &&f)
    {
        f(red);
        f(green);
        f(blue);
        f(alpha);
    }
};

} // namespace sui
