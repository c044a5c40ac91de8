#pragma once

#include "Sui/BlendMode.h"
#include "Sui/Color.h"

#include <QBrush>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QTextLayout>
#include <QTransform>

#include <memory>
#include <vector>

class QPainter;

namespace sui {

// One drawing operation. Transforms, opacity, clips and blend modes are scoped by save/restore pairs; shadow
// layers are drawn offscreen between beginShadow and endShadow and composited with their blurred shadow.
struct DisplayItem {
    enum class Kind { save, restore, transform, opacity, clip, blendMode, fillPath, strokePath, text, image, button,
                      beginShadow, endShadow };
    Kind kind = Kind::save;
    QTransform transform;
    double opacity = 1;
    BlendMode blendMode = BlendMode::normal;
    QPainterPath path;
    QBrush brush;
    QPen pen;
    bool antialias = true;
    std::shared_ptr<const QTextLayout> textLayout;
    QPointF position;
    QColor color;
    QImage image;
    QRectF rect;
    double radius = 0;
    QPointF shadowOffset;
    bool pressed = false;
    bool enabled = true;
};

class DisplayList {
public:
    std::vector<DisplayItem> items;
    void paint(QPainter &painter) const;
    void clear() { items.clear(); }
};

// Blurs the image in place with a Gaussian of standard deviation `sigma` (pixels), approximated by three box
// blurs. Only the alpha channel matters to shadows, but all channels are blurred.
void gaussianBlur(QImage &image, double sigma);

} // namespace sui
