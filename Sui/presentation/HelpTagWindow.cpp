#include "Sui/presentation/HelpTagWindow.h"

#include "Sui/presentation/WindowCompositing.h"
#include "Sui/environment/Font.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <cmath>

namespace sui {

namespace {

// Sui's help tag (Sui/presentation/README.md): the system font of 11 points, 6 points of room either side
// of the text and 3 above and below it, corners of 4, 16 points below the pointer; it stays ten seconds.
constexpr double tagFontSize = 11;
constexpr double tagSideInset = 6;
constexpr double tagTopInset = 3;
constexpr double tagCornerRadius = 4;
constexpr int tagBelowPointer = 16;
constexpr int tagShownFor = 10000;

QPointer<HelpTagWindow> &shownTag()
{
    static QPointer<HelpTagWindow> tag;
    return tag;
}

QPainterPath tagOutline(const QSizeF &size)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0.5, 0.5), size - QSizeF(1, 1)), tagCornerRadius, tagCornerRadius);
    return path;
}

} // namespace

HelpTagWindow::HelpTagWindow() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (windowsBlendWithWhatIsBehind())
        setAttribute(Qt::WA_TranslucentBackground);
    setFont(Font::system(tagFontSize).toQFont(desktopFontFamilies));
    m_expiry.setSingleShot(true);
    connect(&m_expiry, &QTimer::timeout, this, [] { hideText(); });
}

QColor HelpTagWindow::background(ColorScheme scheme) { return scheme == ColorScheme::dark ? QColor(44, 44, 46) : QColor(246, 246, 246); }

QColor HelpTagWindow::edge(ColorScheme scheme) { return scheme == ColorScheme::dark ? QColor(255, 255, 255, 46) : QColor(0, 0, 0, 46); }

QColor HelpTagWindow::textColor(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? QColor(255, 255, 255, 217) : QColor(0, 0, 0, 217);
}

void HelpTagWindow::showText(const QPoint &globalPos, const QString &text, ColorScheme scheme, QWidget *owner)
{
    if (text.isEmpty()) {
        hideText();
        return;
    }
    if (!shownTag()) {
        shownTag() = new HelpTagWindow;
        qApp->installEventFilter(shownTag());
    }
    shownTag()->present(globalPos, text, scheme, owner);
}

void HelpTagWindow::hideText()
{
    if (HelpTagWindow *tag = shownTag()) {
        shownTag() = nullptr;
        qApp->removeEventFilter(tag);
        tag->close();
    }
}

HelpTagWindow *HelpTagWindow::shown() { return shownTag(); }

void HelpTagWindow::present(const QPoint &globalPos, const QString &text, ColorScheme scheme, QWidget *owner)
{
    m_text = text;
    m_scheme = scheme;
    m_owner = owner;
    const QFontMetricsF metrics(font());
    const QSize size(int(std::ceil(metrics.horizontalAdvance(text) + 2 * tagSideInset)),
                     int(std::ceil(Font::system(tagFontSize).lineHeight() + 2 * tagTopInset)));
    resize(size);
    if (!testAttribute(Qt::WA_TranslucentBackground))
        setMask(QRegion(tagOutline(QSizeF(size)).toFillPolygon().toPolygon()));
    // Below the pointer, kept on its screen.
    QPoint at = globalPos + QPoint(0, tagBelowPointer);
    if (const QScreen *screen = QGuiApplication::screenAt(globalPos)) {
        const QRect room = screen->availableGeometry();
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - size.width())));
        if (at.y() + size.height() > room.bottom())
            at.setY(globalPos.y() - size.height() - 4);
    }
    move(at);
    update();
    show();
    m_expiry.start(tagShownFor);
}

void HelpTagWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline = tagOutline(QSizeF(size()));
    painter.fillPath(outline, background(m_scheme));
    painter.strokePath(outline, QPen(edge(m_scheme), 1));
    painter.setPen(textColor(m_scheme));
    painter.setFont(font());
    const double lineTop = tagTopInset;
    const QFontMetricsF metrics(font());
    const double baseline =
        lineTop + (Font::system(tagFontSize).lineHeight() - (metrics.ascent() + metrics.descent())) / 2 + metrics.ascent();
    painter.drawText(QPointF(tagSideInset, baseline), m_text);
}

// A click, a key or a scroll anywhere, or the pointer leaving the view, takes the tag away.
bool HelpTagWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::WindowDeactivate: hideText(); break;
    case QEvent::Leave:
        if (watched == m_owner)
            hideText();
        break;
    default: break;
    }
    return false;
}

} // namespace sui
