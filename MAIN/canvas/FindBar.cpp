#include "MAIN/canvas/FindBar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace quillmark {

FindBar::FindBar(QWidget *parent)
    : QWidget(parent),
      m_field(new QLineEdit(this)),
      m_status(new QLabel(this)),
      m_previous(new QToolButton(this)),
      m_next(new QToolButton(this)),
      m_done(new QPushButton(tr("Done"), this))
{
    setObjectName(QStringLiteral("findBar"));
    setAutoFillBackground(true);
    m_field->setPlaceholderText(tr("Find in page"));
    m_field->setClearButtonEnabled(true);
    m_field->installEventFilter(this);
    m_status->setForegroundRole(QPalette::PlaceholderText);
    m_status->setMinimumWidth(70);
    m_status->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_previous->setArrowType(Qt::LeftArrow);
    m_previous->setToolTip(tr("Previous match"));
    m_previous->setAutoRaise(true);
    m_next->setArrowType(Qt::RightArrow);
    m_next->setToolTip(tr("Next match"));
    m_next->setAutoRaise(true);
    m_done->setAutoDefault(false);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 5);
    layout->setSpacing(4);
    layout->addWidget(m_field, 1);
    layout->addWidget(m_status);
    layout->addWidget(m_previous);
    layout->addWidget(m_next);
    layout->addSpacing(6);
    layout->addWidget(m_done);

    connect(m_previous, &QToolButton::clicked, this, &FindBar::previousRequested);
    connect(m_next, &QToolButton::clicked, this, &FindBar::nextRequested);
    connect(m_done, &QPushButton::clicked, this, &FindBar::doneRequested);
    // Searching starts on Return, not with each key; a changed text has no count yet.
    connect(m_field, &QLineEdit::textEdited, this, [this] { setStatus(QString()); });
}

QString FindBar::searchString() const { return m_field->text(); }

void FindBar::setSearchString(const QString &text) { m_field->setText(text); }

void FindBar::setStatus(const QString &status) { m_status->setText(status); }

QString FindBar::status() const { return m_status->text(); }

void FindBar::focusField()
{
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ShiftModifier)
                emit previousRequested();
            else
                emit nextRequested();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            emit doneRequested();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FindBar::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(QRectF(0, height() - 1, width(), 1), palette().color(QPalette::Mid));
}

} // namespace quillmark
