#pragma once

#include <QColor>

#include <array>
#include <cstddef>

class QImage;

namespace sui {

// A colour matrix as SVG's feColorMatrix reads it: each output channel (red, green, blue, alpha) is a sum of
// the input channels and a constant, on straight (not premultiplied) components from 0 to 1, clamped.
// Transparent pixels stay transparent, and an alpha made from the colour alone (luminance to alpha) is
// taken times the pixel's own.
class ColorMatrix {
public:
    using Rows = std::array<std::array<double, 5>, 4>;

    // Adds `amount` to red, green and blue.
    static ColorMatrix brightness(double amount);
    // Moves each channel away from (above 1) or towards (below 1) the middle grey; negative values invert.
    static ColorMatrix contrast(double amount);
    static ColorMatrix invert();
    // Multiplies every channel, alpha included, by the colour's.
    static ColorMatrix multiply(const QColor &color);
    // Mixes each colour with its luminance (Rec. 709 weights): 0 is grey, 1 the colour itself.
    static ColorMatrix saturation(double amount);
    // Turns hues about the luminance axis, as feColorMatrix's hueRotate.
    static ColorMatrix hueRotation(double radians);
    // Black whose opacity is the colour's luminance (times its own opacity).
    static ColorMatrix luminanceToAlpha();

    QRgb map(QRgb premultiplied) const;
    void apply(QImage &image) const;
    const Rows &rows() const { return m_rows; }
    std::size_t signature() const;

private:
    explicit ColorMatrix(const Rows &rows) : m_rows(rows) {}
    Rows m_rows;
};

} // namespace sui
