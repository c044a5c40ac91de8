#include "MAIN/windows/main-window/ShellStyle.h"

#include "Sui/controls/ScrollerStyle.h"
#include "Trestle/OnDemandPixmapIconEngine.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <optional>

namespace quillmark {

namespace {

enum class Glyph { chevronLeft, chevronRight, clear, magnifier };

// One glyph in a 16-point square.
QPixmap drawGlyph(Glyph glyph, const QColor &color, qreal ratio)
{
    QPixmap pixmap(QSize(16, 16) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (glyph) {
    case Glyph::chevronLeft: painter.drawPolyline(QPolygonF({{10, 3}, {5, 8}, {10, 13}})); break;
    case Glyph::chevronRight: painter.drawPolyline(QPolygonF({{6, 3}, {11, 8}, {6, 13}})); break;
    case Glyph::clear:
        // A filled circle with the cross cut out of it, so the field shows through.
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
        painter.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
        break;
    case Glyph::magnifier:
        painter.drawEllipse(QPointF(6.75, 6.75), 4.25, 4.25);
        painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(10, 10), QPointF(13.5, 13.5));
        break;
    }
    return pixmap;
}

QIcon glyphIcon(Glyph glyph, const QColor &color)
{
    return trestle::OnDemandPixmapIconEngine::forRatios([glyph, color](qreal ratio) { return drawGlyph(glyph, color, ratio); });
}

// An icon of the base style made when it is first drawn or measured: the menu bar's extension button has
// one, which every window's menu bar asks for and hardly ever shows, and so has the reset button of the
// shortcuts table, made with the preferences window and shown only on its Shortcuts pane. Making one reads
// the icon theme and picture files: the first in a run takes some 7 ms.
class DeferredIconEngine final : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : m_make(std::move(make)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override { return icon().pixmap(size, mode, state); }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override { return icon().actualSize(size, mode, state); }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override { return icon().availableSizes(mode, state); }
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }

private:
    const QIcon &icon()
    {
        if (!m_icon) {
            m_icon = m_make();
            m_make = nullptr;
        }
        return *m_icon;
    }

    std::function<QIcon()> m_make;
    std::optional<QIcon> m_icon;
};

// A check box (a radio button): an edged box (circle) on the field's colour when off; the accent
// with a white check (dot) when on, a white dash when partly on. Fusion's edge, a shade of the
// window colour, hardly shows on a dark window, and its dot is hard to tell from no dot.
void drawToggle(bool radio, const QStyleOption &option, QPainter &painter)
{
    const QPalette &palette = option.palette;
    const bool on = option.state & (QStyle::State_On | QStyle::State_NoChange);
    // A square of whole pixels, its 1-pixel edge on their middles: the edge is not blurred.
    const int whole = std::min(option.rect.width(), option.rect.height());
    const QRect square(option.rect.left() + (option.rect.width() - whole) / 2, option.rect.top() + (option.rect.height() - whole) / 2,
                       whole, whole);
    const QRectF box = QRectF(square).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal side = box.width();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (!(option.state & QStyle::State_Enabled))
        painter.setOpacity(0.5);
    // A curve of one pixel spreads over two, paler: the circle's edge is a little thicker.
    painter.setPen(QPen(ShellStyle::outlineColor(palette), radio ? 1.3 : 1));
    painter.setBrush(on ? palette.color(QPalette::Active, QPalette::Highlight) : palette.color(QPalette::Base));
    if (radio)
        painter.drawEllipse(box);
    else
        painter.drawRoundedRect(box, 3, 3);
    if (on) {
        const QColor mark = palette.color(QPalette::Active, QPalette::HighlightedText);
        const auto at = [&box](qreal x, qreal y) { return box.topLeft() + QPointF(x * box.width(), y * box.height()); };
        if (radio) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(mark);
            painter.drawEllipse(box.center(), side * 0.2, side * 0.2);
        } else {
            painter.setPen(QPen(mark, std::max(1.5, side * 0.13), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            if (option.state & QStyle::State_NoChange)
                painter.drawLine(at(0.28, 0.5), at(0.72, 0.5));
            else
                painter.drawPolyline(QPolygonF({at(0.26, 0.52), at(0.43, 0.7), at(0.75, 0.3)}));
        }
    }
    painter.restore();
}

QPalette paletteFor(const QStyleOption *option, const QWidget *widget)
{
    if (option)
        return option->palette;
    return widget ? widget->palette() : QApplication::palette();
}

} // namespace

ShellStyle::ShellStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QIcon ShellStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    const QPalette palette = paletteFor(option, widget);
    const Qt::LayoutDirection direction =
        option ? option->direction : (widget ? widget->layoutDirection() : QApplication::layoutDirection());
    const bool rightToLeft = direction == Qt::RightToLeft;
    switch (standardIcon) {
    case SP_ArrowBack: return glyphIcon(rightToLeft ? Glyph::chevronRight : Glyph::chevronLeft, palette.color(QPalette::ButtonText));
    case SP_ArrowForward: return glyphIcon(rightToLeft ? Glyph::chevronLeft : Glyph::chevronRight, palette.color(QPalette::ButtonText));
    case SP_LineEditClearButton: return glyphIcon(Glyph::clear, palette.color(QPalette::PlaceholderText));
    case SP_ToolBarHorizontalExtensionButton:
    case SP_ToolBarVerticalExtensionButton:
    case SP_DialogResetButton:
        return QIcon(
            new DeferredIconEngine([style = QPointer<const ShellStyle>(this), standardIcon, widget = QPointer<const QWidget>(widget)] {
                return style ? style->QProxyStyle::standardIcon(standardIcon, nullptr, widget) : QIcon();
            }));
    default: return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}

QRect ShellStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                                 const QWidget *widget) const
{
    if (control == CC_ScrollBar)
        return sui::ScrollerStyle::shared()->subControlRect(control, option, subControl, widget);
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

void ShellStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                    const QWidget *widget) const
{
    if (control == CC_ScrollBar) {
        sui::ScrollerStyle::shared()->drawComplexControl(control, option, painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void ShellStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if ((element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton) && option) {
        drawToggle(element == PE_IndicatorRadioButton, *option, *painter);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_PanelMenu)
        return;
    // Over Fusion's edge, a shade of the window colour that vanishes on a dark window.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(outlineColor(option->palette));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

QColor ShellStyle::outlineColor(const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    return QColor::fromRgbF((window.redF() + text.redF()) / 2, (window.greenF() + text.greenF()) / 2, (window.blueF() + text.blueF()) / 2);
}

QIcon ShellStyle::searchIcon(const QColor &color) { return glyphIcon(Glyph::magnifier, color); }

} // namespace quillmark
