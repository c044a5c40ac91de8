#include "MAIN/canvas/BusyIndicator.h"

#include <QPainter>
#include <QTimerEvent>

#include <cmath>

namespace quillmark {

namespace {

constexpr int spokes = 12;

} // namespace

BusyIndicator::BusyIndicator(ControlSize size, QWidget *parent) : QWidget(parent), m_size(size)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BusyIndicator::startAnimation() { m_timer.start(1000 / spokes, this); }

void BusyIndicator::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    m_step = (m_step + 1) % spokes;
    update();
}

void BusyIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    const qreal outer = std::min(width(), height()) / 2.0;
    const qreal inner = outer * 0.45;
    QPen pen(palette().color(QPalette::WindowText));
    pen.setCapStyle(Qt::RoundCap);
    pen.setWidthF(m_size == ControlSize::regular ? 1.6 : 1.1);
    for (int i = 0; i < spokes; ++i) {
        // The spoke at the current step is darkest; the others fade behind it.
        const int age = (m_step - i + spokes) % spokes;
        QColor color = pen.color();
        color.setAlphaF(1.0 - 0.75 * age / spokes);
        pen.setColor(color);
        painter.setPen(pen);
        const qreal angle = 2 * M_PI * i / spokes;
        const QPointF direction(std::sin(angle), -std::cos(angle));
        painter.drawLine(centre + direction * inner, centre + direction * outer);
    }
}

} // namespace quillmark
