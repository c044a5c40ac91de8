#include "MAIN/preferences/panes/ShortcutInputView.h"

#include "MAIN/settings/shortcuts/GlobalHotKeys.h"
#include "MAIN/preferences/panes/PreferencesWindow.h"
#include "Trestle/ImageUtilities.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace quillmark {

namespace {

constexpr qreal signSize = 15.0;

QFont systemFontOfPixelSize(const QWidget *widget, qreal pixels)
{
    QFont font = widget->font();
    font.setPointSizeF(std::max<qreal>(1.0, pixels * 72.0 / widget->logicalDpiY()));
    return font;
}

// The height of the 12-pixel system font's bounding box, measured once.
qreal referenceHeight(const QWidget *widget)
{
    static const qreal height = QFontMetricsF(systemFontOfPixelSize(widget, 12)).height();
    return height;
}

} // namespace

ShortcutInputView::ShortcutInputView(GlobalHotKeys &hotKeys, QWidget *parent)
    : QWidget(parent), m_hotKeys(hotKeys), m_exclamationColor(Qt::gray)
{
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setMinimumHeight(18);
}

void ShortcutInputView::setVerticalMargins(qreal margins)
{
    m_verticalMargins = margins;
    update();
}

void ShortcutInputView::setBorderLineWidth(qreal width)
{
    m_borderLineWidth = width;
    update();
}

void ShortcutInputView::setExclamation(bool on)
{
    m_exclamation = on;
    update();
}

void ShortcutInputView::setText(const QString &text)
{
    m_text = text;
    update();
}

void ShortcutInputView::setFontSize(qreal size)
{
    m_fontSize = size;
    update();
}

void ShortcutInputView::setExclamationColor(const QColor &color)
{
    m_exclamationColor = color;
    update();
}

QFont ShortcutInputView::textFont() const
{
    const qreal available = height() - 2 * m_verticalMargins;
    const QFont automatic = systemFontOfPixelSize(this, available / (referenceHeight(this) / 12.0));
    if (m_fontSize == 0)
        return automatic;
    const QFont fixed = systemFontOfPixelSize(this, m_fontSize);
    return QFontMetricsF(fixed).height() > available ? automatic : fixed;
}

QSize ShortcutInputView::sizeHint() const { return {150, 22}; }

bool ShortcutInputView::event(QEvent *event)
{
    // Accepting the override keeps every shortcut, menu items' included, from acting
    // while the field listens; the key then arrives as an ordinary key press.
    if (event->type() == QEvent::ShortcutOverride && hasFocus()) {
        event->accept();
        return true;
    }
    // Tab and Backtab are keys like any other here, not focus moves.
    if (event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    }
    return QWidget::event(event);
}

void ShortcutInputView::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    const auto [primary, alternate] = KeyboardSetup::ShortcutKey::shortcutKeys(*event);
    const int key = event->key();
    const bool modifierAlone = key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta || key == Qt::Key_Alt ||
                               key == Qt::Key_AltGr || key == Qt::Key_Super_L || key == Qt::Key_Super_R || key == Qt::Key_CapsLock ||
                               key == Qt::Key_NumLock;
    if (modifierAlone)
        return; // the combination is not complete yet
    clearFocus();
    if (!primary)
        return;
    m_text = primary->displayText();
    update();
    if (m_delegate)
        m_delegate->shortcutInputViewDidCaptureKey(this, *primary, alternate);
}

void ShortcutInputView::focusInEvent(QFocusEvent *event)
{
    setMenusDisabled(true);
    m_hotKeys.setSuspended(true);
    update();
    QWidget::focusInEvent(event);
    emit captureStarted();
}

void ShortcutInputView::focusOutEvent(QFocusEvent *event)
{
    setMenusDisabled(false);
    m_hotKeys.setSuspended(false);
    update();
    QWidget::focusOutEvent(event);
    emit captureEnded();
}

void ShortcutInputView::setMenusDisabled(bool disabled)
{
    if (auto *preferences = qobject_cast<PreferencesWindow *>(window()))
        preferences->setDisableMainMenu(disabled);
}

void ShortcutInputView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    painter.fillRect(bounds, palette().color(QPalette::Base));

    const qreal inset = m_borderLineWidth / 2;
    painter.setPen(QPen(palette().color(QPalette::Mid), m_borderLineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bounds.adjusted(inset, inset, -inset, -inset));
    if (hasFocus()) {
        QPen ring(palette().color(QPalette::Highlight), 2);
        painter.setPen(ring);
        QPainterPath path;
        path.addRoundedRect(bounds.adjusted(1, 1, -1, -1), 1, 1);
        painter.drawPath(path);
    }

    const QFont font = textFont();
    const QFontMetricsF metrics(font);
    const qreal verticalInset = std::max((bounds.height() - metrics.height()) / 2, m_verticalMargins);
    const QRectF textRect = bounds.adjusted(0, verticalInset, 0, -verticalInset);
    painter.setFont(font);
    // Listening for a key: the text takes the focus colour.
    painter.setPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Text));
    if (!m_exclamation) {
        painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, m_text);
        return;
    }
    // The text and two blanks, then the sign, centred together as one line.
    const QString spaced = m_text + QLatin1String("  ");
    const qreal textWidth = metrics.horizontalAdvance(spaced);
    const qreal left = textRect.left() + (textRect.width() - textWidth - signSize) / 2;
    painter.drawText(QRectF(left, textRect.top(), textWidth, textRect.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     spaced);
    const QRectF signRect(left + textWidth, (bounds.height() - signSize) / 2, signSize, signSize);
    painter.drawImage(signRect, trestle::exclamationSign(m_exclamationColor, QSize(signSize, signSize) * devicePixelRatioF()));
}

} // namespace quillmark
