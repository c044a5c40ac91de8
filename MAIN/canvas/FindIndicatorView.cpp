#include "MAIN/canvas/FindIndicatorView.h"

#include "MAIN/canvas/CanvasColors.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <cmath>

namespace quillmark {

namespace {

constexpr int popMilliseconds = 250;
constexpr int holdMilliseconds = 1200;
constexpr int fadeMilliseconds = 250;
constexpr qreal boxMargin = 3;

QRectF boxOf(const QRectF &rect) { return rect.adjusted(-boxMargin, -1, boxMargin, 1); }

} // namespace

FindIndicatorView::FindIndicatorView(QWidget *host) : QWidget(host)
{
    setObjectName(QStringLiteral("findIndicator"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

FindIndicatorView *FindIndicatorView::of(const QWidget *host)
{
    return host ? host->findChild<FindIndicatorView *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

FindIndicatorView *FindIndicatorView::showIn(QWidget *host, const QList<QRectF> &rects, Drawing drawCharacters)
{
    if (!host || rects.isEmpty())
        return nullptr;
    FindIndicatorView *indicator = of(host);
    if (!indicator)
        indicator = new FindIndicatorView(host);
    indicator->popUp(rects, std::move(drawCharacters));
    return indicator;
}

void FindIndicatorView::popUp(const QList<QRectF> &rects, Drawing drawCharacters)
{
    m_rects = rects;
    m_drawCharacters = std::move(drawCharacters);
    ++m_timesShown;
    QRectF area;
    for (const QRectF &rect : rects)
        area = area.united(boxOf(rect));
    // Room for the box at its largest while it pops up, and for its shadow.
    const qreal grow = std::max(area.width(), area.height()) * 0.15 + 6;
    setGeometry(area.adjusted(-grow, -grow, grow, grow).toAlignedRect());
    raise();
    show();
    if (m_animation)
        m_animation->stop();
    auto *animation = new QVariantAnimation(this);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(popMilliseconds + holdMilliseconds + fadeMilliseconds);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        const qreal ms = value.toDouble() * (popMilliseconds + holdMilliseconds + fadeMilliseconds);
        m_scale = ms < popMilliseconds ? 1.0 + 0.2 * std::sin(M_PI * ms / popMilliseconds) : 1.0;
        const qreal fadeStart = popMilliseconds + holdMilliseconds;
        m_opacity = ms < fadeStart ? 1.0 : std::max(0.0, 1.0 - (ms - fadeStart) / fadeMilliseconds);
        update();
    });
    connect(animation, &QVariantAnimation::finished, this, &QWidget::hide);
    m_animation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void FindIndicatorView::dismiss()
{
    if (m_animation)
        m_animation->stop();
    hide();
}

void FindIndicatorView::paintEvent(QPaintEvent *)
{
    if (m_rects.isEmpty() || m_opacity <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_opacity);
    // In the coordinates of the view the match lies in.
    painter.translate(-QPointF(pos()));
    QRectF area;
    for (const QRectF &rect : std::as_const(m_rects))
        area = area.united(boxOf(rect));
    painter.translate(area.center());
    painter.scale(m_scale, m_scale);
    painter.translate(-area.center());
    QPainterPath boxes;
    for (const QRectF &rect : std::as_const(m_rects))
        boxes.addRoundedRect(boxOf(rect), 3, 3);
    boxes.setFillRule(Qt::WindingFill);
    painter.save();
    painter.translate(0, 1.5);
    painter.fillPath(boxes, QColor(0, 0, 0, 60));
    painter.restore();
    painter.fillPath(boxes, currentMatchColor());
    if (m_drawCharacters) {
        painter.setClipPath(boxes);
        m_drawCharacters(painter);
    }
}

} // namespace quillmark
