// A picture of each control Sui draws, in the light and the dark appearance, compared with the reference
// pictures in fixtures/controls. After a deliberate change of a control's look, run
//   SUI_UPDATE_CONTROL_PICTURES=1 build/bin/SuiTests --gtest_filter='ControlPictures*'
// to write them again, look at each one and commit them. A picture that differs is written beside the build
// (controls-<name>-actual.png in the temporary folder) to look at.
#include "Sui/hosting/HostingView.h"
#include "Sui/colors/ShapeStyles.h"
#include "Sui/Sui.h"
#include "Sui/presentation/AlertPanel.h"
#include "Sui/tests/ReferencePictures.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

using namespace sui;

namespace controlpictures {

struct PictureCase {
    const char *name;
    Size size;
    std::function<View()> view;
};

View checkboxes()
{
    return VStack({.alignment = HorizontalAlignment::leading},
                  {Toggle("Off", Binding<bool>::constant(false)), Toggle("On", Binding<bool>::constant(true)),
                   Toggle("Mixed", std::vector{Binding<bool>::constant(true), Binding<bool>::constant(false)}),
                   Toggle("Disabled", Binding<bool>::constant(true)).disabled(true)});
}

View switches()
{
    return VStack({.alignment = HorizontalAlignment::trailing},
                  {Toggle("Off", Binding<bool>::constant(false)), Toggle("On", Binding<bool>::constant(true)),
                   Toggle("Disabled", Binding<bool>::constant(true)).disabled(true)})
        .toggleStyle(ToggleStyle::switchStyle);
}

View buttons()
{
    return VStack({HStack({Button("Cancel", [] {}), Button("OK", [] {}).keyboardShortcut(KeyboardShortcut::defaultAction)}),
                   HStack({Button("Register", [] {}).disabled(true),
                           Button("Prominent", [] {}).buttonStyle(ButtonStyle::borderedProminent).disabled(true)}),
                   HStack({Toggle("Bold", Binding<bool>::constant(true)).toggleStyle(ToggleStyle::button),
                           Button("Link", [] {}).buttonStyle(ButtonStyle::link)})});
}

View options() { return Group({Text("One").tag(1), Text("Two").tag(2), Text("Three").tag(3)}); }

View pickers()
{
    const Binding<int> two = Binding<int>::constant(2);
    return VStack({.alignment = HorizontalAlignment::leading},
                  {Picker("Pop-up", two, {options()}), Picker("Segments", two, {options()}).pickerStyle(PickerStyle::segmented),
                   Picker("Radio", two, {options()}).pickerStyle(PickerStyle::radioGroup),
                   Picker("Disabled", two, {options()}).pickerStyle(PickerStyle::radioGroup).horizontalRadioGroupLayout().disabled(true)});
}

View sliderAndStepper()
{
    return VStack({Slider(Binding<double>::constant(0.3), {0, 1}, {.label = Text("Slider")}).frame({.width = 200}),
                   Stepper("Stepper", {.value = Binding<double>::constant(3), .format = [](double v) { return QString::number(v); }}),
                   Slider(Binding<double>::constant(0.6), {0, 1}).frame({.width = 120}).disabled(true)});
}

View sizeRow(ControlSize size, const char *name)
{
    return HStack({Button(name, [] {}), Toggle("Box", Binding<bool>::constant(true)),
                   Picker("", Binding<int>::constant(1), {options()}).fixedSize(),
                   Picker("", Binding<int>::constant(1), {options()}).pickerStyle(PickerStyle::segmented).fixedSize(),
                   Slider(Binding<double>::constant(0.5), {0, 1}).frame({.width = 60}),
                   Stepper(EmptyView(), {.value = Binding<double>::constant(1)})})
        .controlSize(size);
}

View controlSizes()
{
    return VStack({.alignment = HorizontalAlignment::leading},
                  {sizeRow(ControlSize::mini, "Mini"), sizeRow(ControlSize::small, "Small"), sizeRow(ControlSize::regular, "Regular"),
                   sizeRow(ControlSize::large, "Large")});
}

QImage sampleIcon()
{
    QImage icon(128, 128, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 122, 255));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(8, 8, 112, 112), 26, 26);
    return icon;
}

View alert()
{
    PresentedDialog dialog;
    dialog.title = QStringLiteral("File is write protected.");
    dialog.message = QStringLiteral("The file cannot be saved in its folder. Save a copy somewhere else to keep your changes.");
    dialog.buttons = {MenuItem{.title = QStringLiteral("Save a Copy")},
                      MenuItem{.title = QStringLiteral("Cancel"), .role = ButtonRole::cancel}};
    dialog.defaultButton = 0;
    dialog.cancelButton = 1;
    return alertPanel(dialog, sampleIcon(), [](int) {});
}

const std::vector<PictureCase> &pictureCases()
{
    static const std::vector<PictureCase> cases = {
        {"checkboxes", Size(140, 120), checkboxes},
        {"switches", Size(140, 110), switches},
        {"buttons", Size(220, 100), buttons},
        {"pickers", Size(300, 160), pickers},
        {"slider-stepper", Size(240, 100), sliderAndStepper},
        {"control-sizes", Size(540, 130), controlSizes},
        {"alert", Size(280, 260), alert},
    };
    return cases;
}

QImage picture(const PictureCase &c, ColorScheme scheme)
{
    const View view = c.view().frame({.maxWidth = infinity, .maxHeight = infinity}).background(ShapeStyle::background());
    return renderView(view.environment(env::colorScheme, scheme), c.size, 0, nullptr, 2).convertToFormat(QImage::Format_ARGB32);
}

} // namespace controlpictures

using namespace controlpictures;

TEST(ControlPictures, EachControlLooksAsItsReferenceInBothAppearances)
{
    const bool update = qEnvironmentVariableIsSet("SUI_UPDATE_CONTROL_PICTURES");
    for (const PictureCase &c : pictureCases())
        for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark})
            suitest::expectLooksAsReference(picture(c, scheme), QStringLiteral("controls"),
                                            QString::fromUtf8(c.name) + (scheme == ColorScheme::dark ? "-dark" : "-light"), update);
}
