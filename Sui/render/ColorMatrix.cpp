#include "Sui/render/ColorMatrix.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <functional>

namespace sui {

namespace {
constexpr double lumR = 0.2126, lumG = 0.7152, lumB = 0.0722;
}

ColorMatrix ColorMatrix::brightness(double amount)
{
    return ColorMatrix(Rows{{{1, 0, 0, 0, amount}, {0, 1, 0, 0, amount}, {0, 0, 1, 0, amount}, {0, 0, 0, 1, 0}}});
}

ColorMatrix ColorMatrix::contrast(double amount)
{
    const double k = amount, c = 0.5 * (1 - amount);
    return ColorMatrix(Rows{{{k, 0, 0, 0, c}, {0, k, 0, 0, c}, {0, 0, k, 0, c}, {0, 0, 0, 1, 0}}});
}

ColorMatrix ColorMatrix::invert() { return ColorMatrix(Rows{{{-1, 0, 0, 0, 1}, {0, -1, 0, 0, 1}, {0, 0, -1, 0, 1}, {0, 0, 0, 1, 0}}}); }

ColorMatrix ColorMatrix::multiply(const QColor &color)
{
    const double r = color.redF(), g = color.greenF(), b = color.blueF(), a = color.alphaF();
    return ColorMatrix(Rows{{{r, 0, 0, 0, 0}, {0, g, 0, 0, 0}, {0, 0, b, 0, 0}, {0, 0, 0, a, 0}}});
}

ColorMatrix ColorMatrix::saturation(double s)
{
    const double t = 1 - s;
    return ColorMatrix(Rows{{{lumR * t + s, lumG * t, lumB * t, 0, 0},
                             {lumR * t, lumG * t + s, lumB * t, 0, 0},
                             {lumR * t, lumG * t, lumB * t + s, 0, 0},
                             {0, 0, 0, 1, 0}}});
}

ColorMatrix ColorMatrix::hueRotation(double radians)
{
    const double c = std::cos(radians), s = std::sin(radians);
    return ColorMatrix(Rows{{{0.213 + c * 0.787 - s * 0.213, 0.715 - c * 0.715 - s * 0.715, 0.072 - c * 0.072 + s * 0.928, 0, 0},
                             {0.213 - c * 0.213 + s * 0.143, 0.715 + c * 0.285 + s * 0.140, 0.072 - c * 0.072 - s * 0.283, 0, 0},
                             {0.213 - c * 0.213 - s * 0.787, 0.715 - c * 0.715 + s * 0.715, 0.072 + c * 0.928 + s * 0.072, 0, 0},
                             {0, 0, 0, 1, 0}}});
}

ColorMatrix ColorMatrix::luminanceToAlpha()
{
    return ColorMatrix(Rows{{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {lumR, lumG, lumB, 0, 0}}});
}

QRgb ColorMatrix::map(QRgb premultiplied) const
{
    const int alpha = qAlpha(premultiplied);
    if (alpha == 0)
        return 0;
    const QRgb straight = qUnpremultiply(premultiplied);
    const double in[5] = {qRed(straight) / 255.0, qGreen(straight) / 255.0, qBlue(straight) / 255.0, alpha / 255.0, 1};
    double out[4];
    for (int row = 0; row < 4; ++row) {
        double v = 0;
        for (int col = 0; col < 5; ++col)
            v += m_rows[std::size_t(row)][std::size_t(col)] * in[col];
        out[row] = std::clamp(v, 0.0, 1.0);
    }
    if (m_rows[3][3] == 0)
        out[3] *= in[3];
    auto byte = [](double v) { return int(std::lround(v * 255)); };
    return qPremultiply(qRgba(byte(out[0]), byte(out[1]), byte(out[2]), byte(out[3])));
}

void ColorMatrix::apply(QImage &image) const
{
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Layers hold few distinct colours next to each other: remember the last one.
    QRgb lastIn = 0, lastOut = 0;
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] != lastIn) {
                lastIn = line[x];
                lastOut = map(lastIn);
            }
            line[x] = lastOut;
        }
    }
}

std::size_t ColorMatrix::signature() const
{
    std::size_t h = 0xc013u;
    for (const auto &row : m_rows)
        for (double v : row)
            h ^= std::hash<double>{}(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

} // namespace sui
