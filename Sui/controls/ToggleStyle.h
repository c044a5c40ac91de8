#pragma once

#include "Sui/state/State.h"
#include "Sui/views/View.h"
#include "Sui/controls/AnyStyle.h"

namespace sui {

// The parts of a toggle that its style receives: the label and the binding to the toggle's state. A toggle
// over several sources is mixed while they differ (`isOn` then reads false; setting it sets them all).
struct ToggleStyleConfiguration {
    View label;
    Binding<bool> isOn;
    bool isMixed = false;
};

// The built-in toggle styles of macOS: a checkbox followed by its label (also the automatic style, but in a
// grouped form, where it is a switch), the label followed by a switch, and a push button that stays pushed
// while on.
struct CheckboxToggleStyle {
    View makeBody(const ToggleStyleConfiguration &configuration) const;
    bool operator==(const CheckboxToggleStyle &) const = default;
};
struct SwitchToggleStyle {
    View makeBody(const ToggleStyleConfiguration &configuration) const;
    bool operator==(const SwitchToggleStyle &) const = default;
};
struct ButtonToggleStyle {
    View makeBody(const ToggleStyleConfiguration &configuration) const;
    bool operator==(const ButtonToggleStyle &) const = default;
};
struct DefaultToggleStyle {
    View makeBody(const ToggleStyleConfiguration &configuration) const;
    bool operator==(const DefaultToggleStyle &) const = default;
};

// `.toggleStyle(.checkbox)` and its siblings (`switch` is a C++ keyword: `switchStyle`).
struct ToggleStyle {
    static const DefaultToggleStyle automatic;
    static const CheckboxToggleStyle checkbox;
    static const SwitchToggleStyle switchStyle;
    static const ButtonToggleStyle button;
};

namespace env {
inline const EnvironmentKey<AnyStyle<ToggleStyleConfiguration>> toggleStyle{"toggleStyle", {}};
} // namespace env

} // namespace sui
