#include "MAIN/windows/main-window/TabGroupBar.h"

#include <QCursor>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QToolTip>

namespace quillmark {

TabGroupBar::TabGroupBar(QWidget *parent) : QTabBar(parent) { setMouseTracking(true); }

QRect TabGroupBar::closeMarkRect(int index) const
{
    const QRect tab = tabRect(index);
    if (!tab.isValid())
        return {};
    return {tab.right() - markMargin - markSize + 1, tab.center().y() - markSize / 2 + 1, markSize, markSize};
}

QSize TabGroupBar::tabSizeHint(int index) const
{
    return keptSize(m_sizeHints, index, [this, index] { return QTabBar::tabSizeHint(index); });
}

QSize TabGroupBar::minimumTabSizeHint(int index) const
{
    return keptSize(m_minimumSizeHints, index, [this, index] { return QTabBar::minimumTabSizeHint(index); });
}

QSize TabGroupBar::keptSize(QHash<QString, QSize> &kept, int index, const std::function<QSize()> &measure) const
{
    const QString title = tabText(index);
    auto size = kept.constFind(title);
    if (size == kept.constEnd())
        size = kept.insert(title, measure() + QSize(markSize + markMargin, 0));
    return *size;
}

void TabGroupBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_sizeHints.clear();
        m_minimumSizeHints.clear();
    }
    QTabBar::changeEvent(event);
}

void TabGroupBar::initStyleOption(QStyleOptionTab *option, int tabIndex) const
{
    QTabBar::initStyleOption(option, tabIndex);
    // The title keeps clear of the mark, as of a button at the tab's right, and is elided to what is left.
    option->rightButtonSize = QSize(markSize, markSize);
    if (elideMode() != Qt::ElideNone && option->rect.isValid()) {
        const QRect title = style()->subElementRect(QStyle::SE_TabBarTabText, option, this);
        option->text = fontMetrics().elidedText(tabText(tabIndex), elideMode(), title.width(), Qt::TextShowMnemonic);
    }
}

int TabGroupBar::closeMarkAt(const QPoint &position) const
{
    const int index = tabAt(position);
    return index >= 0 && closeMarkRect(index).contains(position) ? index : -1;
}

void TabGroupBar::setHoveredMark(int index)
{
    if (index == m_hoveredMark)
        return;
    m_hoveredMark = index;
    update();
}

void TabGroupBar::paintEvent(QPaintEvent *event)
{
    QTabBar::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect visible = event->rect();
    // Where the pointer is now: the tabs may have scrolled under it since it last moved.
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    const int hovered = underMouse() && !childAt(pointer) ? closeMarkAt(pointer) : -1;
    for (int index = 0; index < count(); ++index) {
        const QRect mark = closeMarkRect(index);
        if (!mark.intersects(visible))
            continue;
        if (index == hovered) {
            QColor fill = palette().color(QPalette::WindowText);
            fill.setAlphaF(index == m_pressedMark ? 0.25 : 0.12);
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.drawRoundedRect(QRectF(mark).adjusted(1, 1, -1, -1), 3, 3);
        }
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(mark, Qt::AlignCenter, QStringLiteral("\u00D7"));
    }
}

void TabGroupBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressedMark = closeMarkAt(event->position().toPoint());
        if (m_pressedMark >= 0) {
            update();
            return;
        }
    }
    QTabBar::mousePressEvent(event);
}

void TabGroupBar::mouseMoveEvent(QMouseEvent *event)
{
    setHoveredMark(closeMarkAt(event->position().toPoint()));
    if (m_pressedMark < 0)
        QTabBar::mouseMoveEvent(event);
}

void TabGroupBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pressedMark < 0 || event->button() != Qt::LeftButton) {
        QTabBar::mouseReleaseEvent(event);
        return;
    }
    const int pressed = std::exchange(m_pressedMark, -1);
    update();
    if (closeMarkAt(event->position().toPoint()) == pressed)
        emit tabCloseRequested(pressed);
}

bool TabGroupBar::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        if (closeMarkAt(help->pos()) >= 0) {
            QToolTip::showText(help->globalPos(), tr("Close Tab"), this);
            return true;
        }
    } else if (event->type() == QEvent::Leave) {
        setHoveredMark(-1);
    }
    return QTabBar::event(event);
}

} // namespace quillmark
