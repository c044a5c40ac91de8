#pragma once

#include "Trestle/ColorContrast.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>

#include <algorithm>

namespace trestle {

// What is drawn on a part of a picture against what it stands on: the colour most of the part
// has, and the contrast to it of the pixel that differs most from it (the core of a glyph, a
// mark or an outline).
struct PictureContrast {
    QColor ground;
    double strongest = 1;
};

inline PictureContrast contrastIn(const QImage &picture, const QRect &part)
{
    QHash<QRgb, int> counts;
    const QRect inside = part.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    PictureContrast result{QColor(ground), 1};
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        result.strongest = std::max(result.strongest, contrastRatio(QColor(it.key()), result.ground));
    return result;
}

} // namespace trestle
