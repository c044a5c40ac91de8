#pragma once

#include "Sui/graph/ModifierFamily.h"
#include "Sui/state/State.h"

#include <functional>
#include <memory>

namespace sui {

enum class TextFieldStyle;

// Text entry and data flow (Sui/textentry/TextField.h, Sui/state/DataFlow.h).
class DataFlowModifiers : public ModifierFamily<DataFlowModifiers> {
public:
    View textFieldStyle(TextFieldStyle style) const;
    // Runs `action` when a text field below commits (Return), after the field's own commit action.
    View onSubmit(std::function<void()> action) const;
    // Runs `action` with the new value after an update in which `value` changed (not when the view appears).
    template <typename V>
    View onChange(const V &value, std::function<void(const V &)> action) const; // defined in Sui/views/View.h
    View onChangeEntry(std::shared_ptr<const void> value, bool (*equals)(const void *, const void *),
                       std::function<void(const void *)> action) const;
};

} // namespace sui
