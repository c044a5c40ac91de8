#pragma once

#include <QProxyStyle>

namespace quillmark {

// The windows' style: Fusion, with pop-up menus edged so that they show against what lies
// behind them, check boxes and radio buttons (in menus too) drawn as the desktop's controls are
// (edged in the outline colour; filled with the accent and marked in white when on), scroll bars as
// macOS's scrollers, and the
// toolbar's few standard pictures (the back and forward chevrons, the
// search fields' clear button) drawn here as simple outlines. The desktop's icon theme is
// then not read at start-up, where its first lookup costs more than the rest of the toolbar.
class ShellStyle : public QProxyStyle {
    Q_OBJECT

public:
    ShellStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;
    // Pop-up menus are edged in the outline colour; check boxes and radio buttons are drawn here.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    // Scroll bars are macOS's scrollers, as the examples' are: a knob on the window's colour, no arrow buttons.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                         const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

    // Halfway between the window's colour and its text's: it stands out 3:1 or more from
    // both, and from the card and the menu inside it, in either appearance.
    static QColor outlineColor(const QPalette &palette);

    // The magnifying glass at the start of a search field.
    static QIcon searchIcon(const QColor &color);
};

} // namespace quillmark
