#include "MAIN/windows/main-window/HistorySegment.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

HistorySegment::HistorySegment(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const auto make = [this, layout](QStyle::StandardPixmap icon, const QString &tip, int segment) {
        auto *button = new QToolButton(this);
        button->setIcon(style()->standardIcon(icon));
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
    m_back = make(QStyle::SP_ArrowBack, tr("Back"), 0);
    m_forward = make(QStyle::SP_ArrowForward, tr("Forward"), 1);
}

QToolButton *HistorySegment::button(int segment) const
{
    return segment == 0 ? m_back : m_forward;
}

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
