#include "MAIN/canvas/ImageView.h"

#include "Trestle/DarkModeState.h"
#include "Trestle/AssetCatalog.h"

#include <QPainter>

namespace quillmark {

ImageView::ImageView(Drawing drawing, const QSize &imageSize, const trestle::DarkModeState &darkMode, QWidget *parent)
    : FadingView(parent), m_drawing(std::move(drawing)), m_imageSize(imageSize), m_darkMode(darkMode)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(imageSize);
}

ImageView::Drawing ImageView::assetImage(const QString &name)
{
    return [name](const QSize &size, bool dark, qreal ratio) { return trestle::AssetCatalog::image(name, size, dark, ratio); };
}

void ImageView::redraw()
{
    m_cached = QImage();
    update();
}

void ImageView::paintEvent(QPaintEvent *)
{
    if (!m_drawing)
        return;
    const QSize shown = m_imageSize.scaled(size().boundedTo(m_imageSize), Qt::KeepAspectRatio);
    if (shown.isEmpty())
        return;
    // An invisible view (the ellipsis of every expanded card) makes no image.
    const std::unique_ptr<QPainter> painter = fadingPainter();
    if (!painter)
        return;
    const bool dark = m_darkMode.isDark();
    const qreal ratio = devicePixelRatioF();
    if (m_cached.isNull() || m_cachedDark != dark || m_cached.deviceIndependentSize() != QSizeF(shown) ||
        !qFuzzyCompare(m_cached.devicePixelRatio(), ratio)) {
        m_cached = m_drawing(shown, dark, ratio);
        m_cachedDark = dark;
    }
    const QPointF origin((width() - shown.width()) / 2.0, (height() - shown.height()) / 2.0);
    painter->drawImage(QRectF(origin, QSizeF(shown)), m_cached);
}

} // namespace quillmark
