#include "Sui/controls/ControlMetrics.h"

#include "Sui/views/View.h"

namespace sui {

ControlMetrics ControlMetrics::of(ControlSize size)
{
    switch (size) {
    case ControlSize::mini:
        return {.pushButtonHeight = 14,
                .buttonInset = 6,
                .bezelRadius = 3.5,
                .checkboxSize = 10,
                .checkboxRadius = 2,
                .checkboxSpacing = 4,
                .switchWidth = 26,
                .switchHeight = 15,
                .sliderHeight = 14,
                .knobDiameter = 11,
                .trackThickness = 3,
                .stepperWidth = 9,
                .stepperHeight = 15,
                .fontSize = 9};
    case ControlSize::small:
        return {.pushButtonHeight = 17,
                .buttonInset = 8,
                .bezelRadius = 4,
                .checkboxSize = 12,
                .checkboxRadius = 2.5,
                .checkboxSpacing = 4,
                .switchWidth = 32,
                .switchHeight = 18,
                .sliderHeight = 16,
                .knobDiameter = 13,
                .trackThickness = 3,
                .stepperWidth = 11,
                .stepperHeight = 19,
                .fontSize = 11};
    case ControlSize::large:
        return {.pushButtonHeight = 24,
                .buttonInset = 12,
                .bezelRadius = 6,
                .checkboxSize = 16,
                .checkboxRadius = 3.5,
                .checkboxSpacing = 5,
                .switchWidth = 38,
                .switchHeight = 22,
                .sliderHeight = 24,
                .knobDiameter = 21,
                .trackThickness = 5,
                .stepperWidth = 13,
                .stepperHeight = 23,
                .fontSize = 13};
    case ControlSize::regular: break;
    }
    return {.pushButtonHeight = 20,
            .buttonInset = 10,
            .bezelRadius = 5,
            .checkboxSize = 14,
            .checkboxRadius = 3,
            .checkboxSpacing = 5,
            .switchWidth = 38,
            .switchHeight = 22,
            .sliderHeight = 20,
            .knobDiameter = 17,
            .trackThickness = 4,
            .stepperWidth = 13,
            .stepperHeight = 23,
            .fontSize = 13};
}

ControlMetrics ControlMetrics::of(const EnvironmentValues &environment) { return of(environment.get(env::controlSize)); }

Font ControlMetrics::labelFont(const EnvironmentValues &environment)
{
    const Font &font = environment.get(env::font);
    const ControlSize size = environment.get(env::controlSize);
    if (!(font == Font::body) || size == ControlSize::regular || size == ControlSize::large)
        return font;
    return Font::system(of(size).fontSize);
}

} // namespace sui

namespace sui {

View ControlModifiers::controlSize(ControlSize size) const { return self().environment(env::controlSize, size, "controlSize"); }

} // namespace sui
