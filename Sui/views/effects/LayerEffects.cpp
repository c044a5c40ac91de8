// Modifiers that draw their content in a layer of its own: compositingGroup, the colour effects and blur.
#include "Sui/effects/DrawingModifiers.h"

#include "Sui/effects/ImageEffects.h"
#include "Sui/effects/LayerEffects.h"
#include "Sui/views/View.h"
#include "Sui/render/ColorMatrix.h"

#include <algorithm>
#include <cmath>

namespace sui {

namespace {

double finiteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

View colorEffect(const View &content, const char *name, const ColorMatrix &matrix)
{
    return make::layer(content, name, colorMatrixEffect(matrix));
}

} // namespace

View DrawingModifiers::compositingGroup() const { return make::layer(self(), "compositingGroup", nullptr); }

View DrawingModifiers::saturation(double amount) const
{
    const double a = std::isfinite(amount) ? std::max(0.0, amount) : 1.0;
    return colorEffect(self(), "saturation", ColorMatrix::saturation(a));
}

View DrawingModifiers::grayscale(double amount) const
{
    const double a = std::clamp(finiteOr(amount, 0), 0.0, 1.0);
    return colorEffect(self(), "grayscale", ColorMatrix::saturation(1 - a));
}

View DrawingModifiers::brightness(double amount) const
{
    return colorEffect(self(), "brightness", ColorMatrix::brightness(finiteOr(amount, 0)));
}

View DrawingModifiers::contrast(double amount) const { return colorEffect(self(), "contrast", ColorMatrix::contrast(finiteOr(amount, 1))); }

View DrawingModifiers::colorInvert() const { return colorEffect(self(), "colorInvert", ColorMatrix::invert()); }

View DrawingModifiers::colorMultiply(const ColorValue &color) const
{
    return make::layer(self(), "colorMultiply", colorMatrixEffect(ColorMatrix::multiply(color.resolve(ColorScheme::light))),
                       colorMatrixEffect(ColorMatrix::multiply(color.resolve(ColorScheme::dark))));
}

View DrawingModifiers::hueRotation(Angle angle) const
{
    return colorEffect(self(), "hueRotation", ColorMatrix::hueRotation(finiteOr(angle.radians, 0)));
}

View DrawingModifiers::luminanceToAlpha() const { return colorEffect(self(), "luminanceToAlpha", ColorMatrix::luminanceToAlpha()); }

View DrawingModifiers::blur(double radius, bool opaque) const { return make::blur(self(), finiteOr(radius, 0), opaque); }

} // namespace sui
