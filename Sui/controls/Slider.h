#pragma once

#include "Sui/controls/ClosedRange.h"
#include "Sui/views/View.h"

#include <functional>
#include <optional>

namespace sui {

// What a Slider has besides its value and range, in SwiftUI's argument order.
struct SliderOptions {
    std::optional<double> step = {};
    std::function<void(bool)> onEditingChanged = {};
    View label = {};
    View minimumValueLabel = {};
    View maximumValueLabel = {};
};

// A macOS slider: a track with a knob, dragged or clicked (the knob jumps to the click and follows the
// drag), moved by the arrow keys when focused. `onEditingChanged(true)` when a drag begins, false when it ends.
//   Slider(value: $width, in: 1...30) { Text("width") }
//   Slider(m->width.binding(), {1, 30}, {.label = Text("width")})
View Slider(const Binding<double> &value, ClosedRange bounds = {}, const SliderOptions &options = {});

// A slider over a Float value: the same slider, the value carried as a double.
inline View Slider(const Binding<float> &value, ClosedRange bounds = {}, const SliderOptions &options = {})
{
    return Slider(Binding<double>([value] { return double(value.get()); }, [value](const double &v) { value.set(float(v)); }), bounds,
                  options);
}

} // namespace sui
