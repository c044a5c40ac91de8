#pragma once

#include "Sui/graph/ModifierFamily.h"
#include "Sui/state/State.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace sui {

// Keyboard focus (Sui/focus/Focus.h): focused binds the field below to a focus state; focusedObject publishes a
// model while the focus is inside; onCommand answers a command while the focus is inside.
class FocusModifiers : public ModifierFamily<FocusModifiers> {
public:
    View focused(const Binding<bool> &isFocused) const;
    template <typename T>
    View focused(const Binding<std::optional<T>> &focus, const T &value) const; // defined in Sui/views/View.h
    template <typename M>
    View focusedObject(std::shared_ptr<M> model) const; // defined in Sui/views/View.h
    View focusedValueEntry(const void *key, std::shared_ptr<void> value) const;
    View onCommand(const QString &selector, std::function<void()> action) const;
};

} // namespace sui
