#pragma once

#include "Sui/environment/Environment.h"
#include "Sui/state/State.h"
#include "Sui/graph/TagValue.h"
#include "Sui/text/Text.h"
#include "Sui/views/View.h"

#include <QString>

#include <functional>
#include <vector>

namespace sui {

// How pickers below show their options. `automatic` is macOS's default, the pop-up button; `inline_` is
// SwiftUI's `.inline` (a C++ keyword).
enum class PickerStyle { automatic, popUpButton, menu, segmented, radioGroup, inline_ };

inline PickerStyle DefaultPickerStyle() { return PickerStyle::automatic; }
inline PickerStyle PopUpButtonPickerStyle() { return PickerStyle::popUpButton; }
inline PickerStyle MenuPickerStyle() { return PickerStyle::menu; }
inline PickerStyle SegmentedPickerStyle() { return PickerStyle::segmented; }
inline PickerStyle RadioGroupPickerStyle() { return PickerStyle::radioGroup; }
inline PickerStyle InlinePickerStyle() { return PickerStyle::inline_; }

namespace env {
inline const EnvironmentKey<PickerStyle> pickerStyle{"pickerStyle", PickerStyle::automatic};
// Radio groups lay their buttons out in a row (`horizontalRadioGroupLayout()`).
inline const EnvironmentKey<bool> horizontalRadioGroupLayout{"horizontalRadioGroupLayout", false};
} // namespace env

// A picker's selection without its type: read as a tag, written from the tag of the chosen option (a tag
// of another type than the selection's is not written).
struct PickerSelection {
    std::function<TagValue()> get;
    std::function<void(const TagValue &)> set;
    // Over a collection of sources that differ, the values they hold (their options are marked mixed).
    std::function<std::vector<TagValue>()> mixed = {};
};

View makePicker(const View &label, const PickerSelection &selection, const ViewList &content);

// Picker(selection: $s, label: ...) { options with .tag(...) }: the options are views, each tagged with the
// value that selects it; a selection that matches no tag shows nothing selected.
template <typename T>
View Picker(const Binding<T> &selection, const View &label, const ViewList &content)
{
    return makePicker(label,
                      PickerSelection{[selection] { return TagValue::of(selection.get()); },
                                      [selection](const TagValue &tag) {
                                          if (const T *value = tag.as<T>())
                                              selection.set(*value);
                                      }},
                      content);
}

// Picker("Title", selection: $s) { ... }
template <typename T>
View Picker(const QString &title, const Binding<T> &selection, const ViewList &content)
{
    return Picker(selection, Text(title), content);
}

// Picker("Title", sources: $values, selection: \.self) { ... }: a picker over a collection of bindings
// shows the option of their common value, nothing while they differ (its menu marks each value a source holds
// with the mixed state); a choice is written to every source.
template <typename T>
View Picker(const QString &title, const std::vector<Binding<T>> &sources, const ViewList &content)
{
    return makePicker(Text(title),
                      PickerSelection{[sources] {
                                          for (const Binding<T> &source : sources)
                                              if (!(source.get() == sources.front().get()))
                                                  return TagValue();
                                          return sources.empty() ? TagValue() : TagValue::of(sources.front().get());
                                      },
                                      [sources](const TagValue &tag) {
                                          if (const T *value = tag.as<T>())
                                              for (const Binding<T> &source : sources)
                                                  source.set(*value);
                                      },
                                      [sources] {
                                          std::vector<TagValue> held;
                                          for (const Binding<T> &source : sources)
                                              held.push_back(TagValue::of(source.get()));
                                          return held;
                                      }},
                      content);
}

} // namespace sui
