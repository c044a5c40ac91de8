#pragma once

#include "Sui/graph/ModifierFamily.h"
#include "Sui/state/State.h"

#include <functional>

namespace sui {

template <typename Configuration>
class AnyStyle;
class TagValue;
struct ButtonStyleConfiguration;
struct PrimitiveButtonStyleConfiguration;
struct ToggleStyleConfiguration;
struct LabelStyleConfiguration;
struct LabeledContentStyleConfiguration;
struct FormStyleConfiguration;
struct ControlGroupStyleConfiguration;
struct KeyboardShortcut;
enum class ControlSize;
enum class PickerStyle;
enum class DatePickerStyle;

// Controls: the styles, size and shortcut of the controls below, picker options and renaming, each defined
// beside its control (Sui/controls, Sui/controls/Button.cpp, Sui/controls/Label.cpp, Sui/dates/DatePicker.cpp).
class ControlModifiers : public ModifierFamily<ControlModifiers> {
public:
    View buttonStyle(const AnyStyle<ButtonStyleConfiguration> &style) const;
    View buttonStyle(const AnyStyle<PrimitiveButtonStyleConfiguration> &style) const;
    View toggleStyle(const AnyStyle<ToggleStyleConfiguration> &style) const;
    View labelStyle(const AnyStyle<LabelStyleConfiguration> &style) const;
    View labeledContentStyle(const AnyStyle<LabeledContentStyleConfiguration> &style) const;
    View formStyle(const AnyStyle<FormStyleConfiguration> &style) const; // Sui/controls/Form.h
    View controlGroupStyle(const AnyStyle<ControlGroupStyleConfiguration> &style) const; // Sui/controls/ControlGroup.h
    View datePickerStyle(DatePickerStyle style) const; // Sui/dates/DatePicker.h
    View controlSize(ControlSize size) const;
    View keyboardShortcut(const KeyboardShortcut &shortcut) const;
    // Pickers: the value that selects this option, and how pickers below show their options
    template <typename T>
    View tag(const T &value) const; // defined in Sui/views/View.h
    View tagged(const TagValue &tag) const;
    View pickerStyle(PickerStyle style) const;
    View horizontalRadioGroupLayout() const;
    // Renaming (Sui/controls/RenameButton.h): `renameAction` is what a RenameButton below runs (the flag form sets
    // the flag, typically a focus state's binding).
    View renameAction(std::function<void()> action) const;
    View renameAction(const Binding<bool> &isFocused) const;
};

} // namespace sui
