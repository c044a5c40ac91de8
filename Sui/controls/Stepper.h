#pragma once

#include "Sui/controls/ClosedRange.h"
#include "Sui/views/View.h"

#include <QString>

#include <functional>
#include <optional>

namespace sui {

// What a Stepper has besides its label, in SwiftUI's argument order. A stepper bound to a value moves it by
// `step`, never past `in`; one made with onIncrement/onDecrement calls those instead. `format`, when given,
// shows the value as text between the label and the arrows.
struct StepperOptions {
    std::optional<Binding<double>> value = {};
    std::optional<ClosedRange> in = {};
    double step = 1;
    std::function<QString(double)> format = {};
    std::function<void()> onIncrement = {};
    std::function<void()> onDecrement = {};
    std::function<void(bool)> onEditingChanged = {};
};

// A macOS stepper: its label, then the up and down arrows; a press on an arrow steps at once and shows the
// arrow pressed until release; the up and down arrow keys step when it has focus.
//   Stepper(value: $v, in: 0...50, step: 0.5) { Text("25.0") }
//   Stepper(Text("25.0"), {.value = binding, .in = ClosedRange{0, 50}, .step = 0.5})
View Stepper(const View &label, const StepperOptions &options);
View Stepper(const QString &title, const StepperOptions &options);

} // namespace sui
