#include "Sui/controls/ControlColors.h"

#include "Sui/views/colors/Color.h"

namespace sui {

namespace {

ControlColors lightControlColors()
{
    ControlColors c;
    c.accent = Color::accentColor.resolve(ColorScheme::light);
    c.prominent = QColor(0, 99, 225);
    c.onAccent = QColor(255, 255, 255);
    c.bezel = QColor(255, 255, 255);
    c.bezelPressed = QColor(222, 222, 222);
    c.bezelShadow = QColor(0, 0, 0, 38);
    c.bezelOutline = QColor(0, 0, 0, 46);
    c.outline = QColor(0, 0, 0, 128);
    c.text = QColor(0, 0, 0, 217);
    c.boxFill = QColor(255, 255, 255);
    c.track = QColor(0, 0, 0, 25);
    c.separator = QColor(0, 0, 0, 51);
    c.knob = QColor(255, 255, 255);
    c.fieldBackground = QColor(255, 255, 255);
    c.fieldText = QColor(0, 0, 0, 217);
    return c;
}

ControlColors darkControlColors()
{
    ControlColors c;
    c.accent = Color::accentColor.resolve(ColorScheme::dark);
    c.prominent = QColor(0, 88, 208);
    c.onAccent = QColor(255, 255, 255);
    c.bezel = QColor(101, 101, 101);
    c.bezelPressed = QColor(116, 116, 116); // lighter than at rest, as a held control is in the dark appearance
    c.bezelShadow = QColor(0, 0, 0, 90);
    c.bezelOutline = QColor(255, 255, 255, 38);
    c.outline = QColor(255, 255, 255, 115);
    c.text = QColor(255, 255, 255, 217);
    c.boxFill = QColor(255, 255, 255, 25);
    c.track = QColor(255, 255, 255, 40);
    c.separator = QColor(255, 255, 255, 51);
    c.knob = QColor(222, 222, 222);
    c.fieldBackground = QColor(30, 30, 30);
    c.fieldText = QColor(255, 255, 255, 217);
    return c;
}

} // namespace

const ControlColors &ControlColors::of(ColorScheme scheme)
{
    static const ControlColors light = lightControlColors();
    static const ControlColors dark = darkControlColors();
    return scheme == ColorScheme::dark ? dark : light;
}

} // namespace sui
