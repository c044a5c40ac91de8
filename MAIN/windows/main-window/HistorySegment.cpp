#include "MAIN/windows/main-window/HistorySegment.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace quillmark {

HistorySegment::HistorySegment(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const auto make = [this, layout](const QString &tip, int segment) {
        auto *button = new QToolButton(this);
        button->setToolTip(tip);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setEnabled(false);
        button->setObjectName(segment == 0 ? QStringLiteral("historyBack") : QStringLiteral("historyForward"));
        connect(button, &QToolButton::clicked, this, [this, segment] {
            m_selected = segment;
            emit pressed(segment);
        });
        layout->addWidget(button);
        return button;
    };
    m_back = make(tr("Back"), 0);
    m_forward = make(tr("Forward"), 1);
    updateIcons();
}

void HistorySegment::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LayoutDirectionChange)
        updateIcons();
}

void HistorySegment::updateIcons()
{
    m_back->setIcon(style()->standardIcon(QStyle::SP_ArrowBack, nullptr, this));
    m_forward->setIcon(style()->standardIcon(QStyle::SP_ArrowForward, nullptr, this));
}

QToolButton *HistorySegment::button(int segment) const { return segment == 0 ? m_back : m_forward; }

void HistorySegment::setEnabled(int segment, bool enabled)
{
    if (QToolButton *b = button(segment))
        b->setEnabled(enabled);
}

bool HistorySegment::isEnabled(int segment) const
{
    const QToolButton *b = button(segment);
    return b && b->isEnabled();
}

} // namespace quillmark
