#pragma once

#include "Sui/environment/Font.h"
#include "Sui/controls/ControlSize.h"

namespace sui {

// The sizes of macOS's controls at one control size, in points (Sui/controls/README.md says where each comes from).
struct ControlMetrics {
    double pushButtonHeight; // also pop-up buttons and segmented controls
    double buttonInset; // from the bezel's sides to the label
    double bezelRadius; // the corners of a push button, pop-up, stepper or segmented control
    double checkboxSize; // the box of a checkbox, the circle of a radio button
    double checkboxRadius;
    double checkboxSpacing; // from the box to its label
    double switchWidth;
    double switchHeight;
    double sliderHeight;
    double knobDiameter; // the slider's round knob
    double trackThickness; // the slider's groove
    double stepperWidth;
    double stepperHeight;
    double fontSize; // the system font of controls

    static ControlMetrics of(ControlSize size);
    static ControlMetrics of(const EnvironmentValues &environment);
    // The font of a control's label: the system font at the size's point size, unless the view set a font.
    static Font labelFont(const EnvironmentValues &environment);
};

} // namespace sui
