#pragma once

#include "Sui/state/State.h"
#include "Sui/environment/Environment.h"

#include <QString>

#include <memory>

class QWidget;

namespace sui {

// View state that follows the keyboard focus: bound with focused(_:) (a Bool: whether the field below has
// the focus) or focused(_:equals:) (an optional value: which of several fields has it). The focus moving
// writes the state; writing the state moves the focus (true, or a field's value, gives that field the
// focus; false or no value takes it away).
template <typename T>
class FocusState : public State<T> {
public:
    FocusState() : State<T>(T{}) {}
    using State<T>::operator=;
};

namespace detail {
std::shared_ptr<void> focusedValue(const void *key);
} // namespace detail

// The observable model that the focused part of the window publishes with focusedObject(_:), or none
// while the focus is elsewhere. A view that reads it follows the focus and the model's published fields.
template <typename M>
class FocusedObject {
public:
    std::shared_ptr<M> model() const { return std::static_pointer_cast<M>(detail::focusedValue(&focusedObjectKey<M>)); }
    explicit operator bool() const { return model() != nullptr; }
    M *operator->() const { return model().get(); }
    M &operator*() const { return *model(); }
    bool operator==(const FocusedObject &) const { return true; }
};

// Offers a command (named by its action selector, e.g. "textBigger:") to the onCommand handlers around the
// view that holds the keyboard focus in `focusWidget`'s window. True when one ran it; otherwise the
// command is the application's.
bool performCommand(QWidget *focusWidget, const QString &selector);

} // namespace sui
