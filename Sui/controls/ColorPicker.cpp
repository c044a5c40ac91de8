#include "Sui/controls/ColorPicker.h"
#include "Sui/controls/ControlColors.h"
#include "Sui/controls/Form.h"
#include "Sui/controls/Pressable.h"

#include "Sui/views/layout/Containers.h"
#include "Sui/views/shapes/Shape.h"
#include "Sui/text/Text.h"

#include <QApplication>
#include <QColorDialog>
#include <QPalette>

namespace sui {

namespace {

// The well's size: NSColorWell's default frame of 44 x 23 points.
constexpr double wellWidth = 44;
constexpr double wellHeight = 23;

// One of the push button's bezel colours, in the appearance the well is shown in.
Color bezelColor(QColor ControlColors::*part)
{
    return Color(ControlColors::of(ColorScheme::light).*part, ControlColors::of(ColorScheme::dark).*part);
}

// The application's palette where it is in the well's appearance, else the window colours of that appearance.
QPalette dialogPalette(ColorScheme scheme)
{
    const QPalette application = QApplication::palette();
    const bool dark = scheme == ColorScheme::dark;
    if ((application.color(QPalette::Window).lightness() < 128) == dark)
        return application;
    QPalette p = application;
    const QColor text = dark ? QColor(0xDF, 0xDF, 0xDF) : QColor(0x1D, 0x1D, 0x1F);
    p.setColor(QPalette::Window, dark ? QColor(0x32, 0x32, 0x32) : QColor(0xEC, 0xEC, 0xEC));
    p.setColor(QPalette::Base, dark ? QColor(0x1E, 0x1E, 0x1E) : Qt::white);
    p.setColor(QPalette::AlternateBase, dark ? QColor(0x2A, 0x2A, 0x2A) : QColor(0xF4, 0xF5, 0xF5));
    p.setColor(QPalette::Button, dark ? QColor(0x50, 0x50, 0x50) : QColor(0xF6, 0xF6, 0xF6));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, text);
    for (const auto role : {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
        p.setColor(role, dark ? application.color(role).darker(250) : application.color(role).lighter(250));
    return p;
}

// Opens the colour dialog without blocking, in the appearance of the well; every colour it shows is handed
// to `picked`.
void openColorDialog(const QColor &initial, bool supportsOpacity, ColorScheme scheme, std::function<void(const QColor &)> picked)
{
    auto *dialog = new QColorDialog(initial, QApplication::activeWindow());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOption(QColorDialog::ShowAlphaChannel, supportsOpacity);
    dialog->setPalette(dialogPalette(scheme));
    QObject::connect(dialog, &QColorDialog::currentColorChanged, dialog, picked);
    QObject::connect(dialog, &QColorDialog::colorSelected, dialog, picked);
    dialog->open();
}

// The well's bezel is a push button's: held down it darkens (in the dark appearance lightens) as one does.
View well(const ColorValue &color, std::function<void(const EnvironmentValues &)> open)
{
    return Pressable(
        [color](bool pressed) {
            return ZStack({
                              RoundedRectangle(5).fill(bezelColor(pressed ? &ControlColors::bezelPressed : &ControlColors::bezel)),
                              RoundedRectangle(5).strokeBorder(bezelColor(&ControlColors::bezelOutline), 1),
                              RoundedRectangle(3).fill(Color(color)).padding(4),
                          })
                .frame({.width = wellWidth, .height = wellHeight});
        },
        std::move(open));
}

View picker(const View &label, const ColorValue &current, bool supportsOpacity, std::function<void(const QColor &)> picked)
{
    const QColor initial = current.resolve(ColorScheme::light);
    // In a form the well stands in the control column and the label before it.
    return HStack({label, well(current, [initial, supportsOpacity, picked](const EnvironmentValues &environment) {
                              openColorDialog(initial, supportsOpacity, environment.get(env::colorScheme), picked);
                          }).alignmentGuide(formControlColumn, [](const ViewDimensions &d) { return d[HorizontalAlignment::leading]; })});
}

PlatformColor platformOf(const QColor &c) { return PlatformColor::sRGB(c.redF(), c.greenF(), c.blueF(), c.alphaF()); }

} // namespace

View ColorPicker(const QString &title, const Binding<Color> &selection, bool supportsOpacity)
{
    return ColorPicker(selection, supportsOpacity, Text(title));
}

View ColorPicker(const Binding<Color> &selection, bool supportsOpacity, const View &label)
{
    return picker(label, selection.get(), supportsOpacity,
                  [selection](const QColor &c) { selection.set(Color(RGBColorSpace::sRGB, c.redF(), c.greenF(), c.blueF(), c.alphaF())); });
}

View ColorPicker(const QString &title, const Binding<PlatformColor> &selection, bool supportsOpacity)
{
    return ColorPicker(selection, supportsOpacity, Text(title));
}

View ColorPicker(const Binding<PlatformColor> &selection, bool supportsOpacity, const View &label)
{
    const ColorValue current = ColorValue::fromPlatform(selection.get()).value_or(ColorValue(0, 0, 0, 0));
    return picker(label, current, supportsOpacity, [selection](const QColor &c) { selection.set(platformOf(c)); });
}

} // namespace sui
