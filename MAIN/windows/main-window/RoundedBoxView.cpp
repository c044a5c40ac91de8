#include "MAIN/windows/main-window/RoundedBoxView.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>

namespace quillmark {

RoundedBoxView::RoundedBoxView(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

QPainterPath RoundedBoxView::shape() const
{
    const QRectF bounds = rect();
    const double radius = std::min({m_cornerRadius, bounds.width() / 2, bounds.height() / 2});
    QPainterPath path;
    path.addRoundedRect(bounds, radius, radius);
    return path;
}

void RoundedBoxView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape(), palette().color(QPalette::Window));
}

void RoundedBoxView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Without a compositor the translucent corners would show black; the mask keeps
    // them out of the window on every desktop.
    if (isWindow())
        setMask(QRegion(shape().toFillPolygon().toPolygon()));
}

} // namespace quillmark
