#pragma once

class QColor;
class QPainter;
class QRect;

namespace quillmark {

// Paints the blurred shadow of a rounded card around its outline, reaching
// CanvasView::shadowReach beyond it; beneath the card too when the card is translucent.
void paintCardShadow(QPainter &painter, const QRect &outline, const QColor &color, bool cardIsOpaque);

} // namespace quillmark
