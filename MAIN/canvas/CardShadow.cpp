#include "MAIN/canvas/CardShadow.h"

#include "MAIN/canvas/CanvasView.h"
#include "MAIN/canvas/CardView.h"

#include "Sui/render/GaussianBlur.h"

#include <qdrawutil.h>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace quillmark {

namespace {

// Three box blurs of radius 3, as gaussianBlur makes them for this deviation.
constexpr double shadowSigma = 3.5;

// The shadow of a rounded card as nine pieces: corners kept, edges and middle stretched.
// Made once per colour.
const QPixmap &shadowTile(const QColor &color)
{
    static QHash<QRgb, QPixmap> tiles;
    if (const auto found = tiles.constFind(color.rgba()); found != tiles.cend())
        return *found;
    const int corner = int(CardView::cornerRadius);
    const int pad = CanvasView::shadowReach;
    const int side = 2 * (pad + corner) + 1;
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath outline;
        outline.addRoundedRect(QRectF(pad, pad, 2 * corner + 1, 2 * corner + 1), corner, corner);
        painter.fillPath(outline, color);
    }
    sui::gaussianBlur(image, shadowSigma);
    return *tiles.insert(color.rgba(), QPixmap::fromImage(image));
}

// The image enlarged by whole pixels: each pixel a block of scaleX by scaleY pixels, as the
// painter's nearest-pixel scaling draws it.
QImage enlargedByPixels(const QImage &image, int scaleX, int scaleY)
{
    QImage large(image.width() * scaleX, image.height() * scaleY, image.format());
    for (int y = 0; y < large.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(image.constScanLine(y / scaleY));
        auto *to = reinterpret_cast<QRgb *>(large.scanLine(y));
        for (int x = 0; x < large.width(); ++x)
            to[x] = from[x / scaleX];
    }
    return large;
}

// The shadow tile at a whole-number device scale, and strips of its middle row and column for
// the edges: pieces cut from them land on the device pixel for pixel. A piece the painter
// scales, or one that crosses many device rows of a clip that is not one rectangle (the canvas
// is clipped around its cards' texts), takes Qt's general path, which hands it to a thread pool
// in slices: on a busy machine, slower than all the rest of the canvas. Pieces reach at most 64
// device rows down, which Qt blends on the painting thread.
struct DeviceShadow {
    static constexpr int across = 512; // points
    int down = 0; // points
    QImage tile;
    QImage middleRow; // the tile's width, down points high
    QImage middleColumn; // across points wide, the tile's height
};

const DeviceShadow &deviceShadow(const QColor &color, int scale)
{
    static QHash<std::pair<QRgb, int>, DeviceShadow> shadows;
    const std::pair<QRgb, int> key(color.rgba(), scale);
    if (const auto found = shadows.constFind(key); found != shadows.cend())
        return *found;
    const QImage tile = shadowTile(color).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int middle = tile.width() / 2;
    const int down = std::max(1, 64 / scale);
    DeviceShadow shadow{down, enlargedByPixels(tile, scale, scale),
                        enlargedByPixels(tile.copy(0, middle, tile.width(), 1), scale, down * scale),
                        enlargedByPixels(tile.copy(middle, 0, 1, tile.height()), DeviceShadow::across * scale, scale)};
    for (QImage *image : {&shadow.tile, &shadow.middleRow, &shadow.middleColumn})
        image->setDevicePixelRatio(scale);
    return *shadows.insert(key, shadow);
}

// The whole-number scale from the painter's points to device pixels; none under any other
// transformation.
std::optional<int> wholeDeviceScale(const QPainter &painter)
{
    const QTransform toDevice = painter.deviceTransform();
    const qreal scale = toDevice.m11();
    if (toDevice.type() > QTransform::TxScale || toDevice.m22() != scale || scale < 1 || scale != std::round(scale) ||
        toDevice.dx() != std::round(toDevice.dx()) || toDevice.dy() != std::round(toDevice.dy()))
        return std::nullopt;
    return int(scale);
}

// Draws the part at (x, y) in image's points of image over target, in pieces as long as the
// image is, across or down, whichever way the target is longer than the part.
void drawInPieces(QPainter &painter, const QRect &target, const QImage &image, int x, int y)
{
    const int scale = int(image.devicePixelRatio());
    const bool across = target.width() > target.height();
    const int length = across ? target.width() : target.height();
    const int pieceLength = across ? image.width() / scale - x : image.height() / scale - y;
    for (int done = 0; done < length; done += pieceLength) {
        const int step = std::min(pieceLength, length - done);
        const QRect piece = across ? QRect(target.x() + done, target.y(), step, target.height())
                                   : QRect(target.x(), target.y() + done, target.width(), step);
        painter.drawImage(piece, image, QRect(x * scale, y * scale, piece.width() * scale, piece.height() * scale));
    }
}

// The middle of the tile lies under the card; an opaque card hides it, so it is drawn only
// beneath a translucent one: stretched over a whole card, it cost more than the rest of the canvas.
} // namespace

void paintCardShadow(QPainter &painter, const QRect &outline, const QColor &color, bool cardIsOpaque)
{
    const int margin = CanvasView::shadowReach + int(CardView::cornerRadius);
    const QRect target =
        outline.adjusted(-CanvasView::shadowReach, -CanvasView::shadowReach, CanvasView::shadowReach, CanvasView::shadowReach);
    const QPixmap &tile = shadowTile(color);
    const std::optional<int> scale = wholeDeviceScale(painter);
    if (!cardIsOpaque || !scale || target.width() <= 2 * margin || target.height() <= 2 * margin) {
        qDrawBorderPixmap(&painter, target, QMargins(margin, margin, margin, margin), tile);
        return;
    }
    const DeviceShadow &shadow = deviceShadow(color, *scale);
    const int side = tile.width();
    const int targetX[3] = {target.left(), target.left() + margin, target.right() + 1 - margin};
    const int targetY[3] = {target.top(), target.top() + margin, target.bottom() + 1 - margin};
    const int targetWidth[3] = {margin, target.width() - 2 * margin, margin};
    const int targetHeight[3] = {margin, target.height() - 2 * margin, margin};
    const int tileAt[3] = {0, margin, side - margin};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRect piece(targetX[column], targetY[row], targetWidth[column], targetHeight[row]);
            if (row != 1 && column != 1)
                drawInPieces(painter, piece, shadow.tile, tileAt[column], tileAt[row]);
            else if (row == 1 && column != 1)
                drawInPieces(painter, piece, shadow.middleRow, tileAt[column], 0);
            else if (column == 1 && row != 1)
                drawInPieces(painter, piece, shadow.middleColumn, 0, tileAt[row]);
        }
    }
}

} // namespace quillmark
