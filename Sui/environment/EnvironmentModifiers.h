#pragma once

#include "Sui/colors/ColorValue.h"
#include "Sui/environment/Environment.h"
#include "Sui/graph/ModifierFamily.h"

#include <memory>

namespace sui {

// The environment: values passed down to every view below (Sui/environment/Environment.h, Sui/views/graph/Modifiers.cpp; the
// templates are defined in Sui/views/View.h).
class EnvironmentModifiers : public ModifierFamily<EnvironmentModifiers> {
public:
    template <typename T>
    View environment(const EnvironmentKey<T> &key, T value, const char *name = "environment") const;
    template <typename T, typename F>
    View transformEnvironment(const EnvironmentKey<T> &key, F transform) const; // transform(T &)
    // Puts an observable model into the environment, for EnvironmentObject<M> readers below.
    template <typename M>
    View environmentObject(std::shared_ptr<M> model) const;
    View colorScheme(ColorScheme scheme) const;
    View disabled(bool disabled) const;
};

} // namespace sui
