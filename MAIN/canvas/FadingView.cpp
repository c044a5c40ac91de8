#include "MAIN/canvas/FadingView.h"

#include <QPainter>

namespace quillmark {

FadingView::FadingView(QWidget *parent) : QWidget(parent) {}

void FadingView::setAlpha(qreal alpha)
{
    if (qFuzzyCompare(alpha, m_alpha))
        return;
    m_alpha = alpha;
    // Repainting the view's area repaints its subviews too.
    update();
}

qreal FadingView::drawingAlpha() const
{
    qreal alpha = m_alpha;
    for (const QWidget *up = parentWidget(); up; up = up->parentWidget()) {
        const auto *fading = qobject_cast<const FadingView *>(up);
        if (!fading)
            break;
        alpha *= fading->m_alpha;
    }
    return alpha;
}

std::unique_ptr<QPainter> FadingView::fadingPainter()
{
    const qreal alpha = drawingAlpha();
    if (alpha <= 0)
        return nullptr;
    auto painter = std::make_unique<QPainter>(this);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setOpacity(alpha);
    return painter;
}

} // namespace quillmark
