#pragma once

#include "Sui/views/View.h"
#include "Sui/controls/AnyStyle.h"

#include <functional>
#include <optional>

namespace sui {

// What a button is for; a style may draw a destructive button differently.
enum class ButtonRole { destructive, cancel };

// The parts of a button that its style receives.
struct ButtonStyleConfiguration {
    View label;
    bool isPressed = false;
    std::optional<ButtonRole> role = std::nullopt;
};

// The built-in button styles. The automatic and bordered styles are the push button, drawn by the button
// itself; the others build their body like any custom style.
struct DefaultButtonStyle {
    View makeBody(const ButtonStyleConfiguration &configuration) const;
    bool operator==(const DefaultButtonStyle &) const = default;
};
struct BorderedButtonStyle {
    View makeBody(const ButtonStyleConfiguration &configuration) const;
    bool operator==(const BorderedButtonStyle &) const = default;
};
struct BorderedProminentButtonStyle {
    View makeBody(const ButtonStyleConfiguration &configuration) const;
    bool operator==(const BorderedProminentButtonStyle &) const = default;
};
struct BorderlessButtonStyle {
    View makeBody(const ButtonStyleConfiguration &configuration) const;
    bool operator==(const BorderlessButtonStyle &) const = default;
};
struct PlainButtonStyle {
    View makeBody(const ButtonStyleConfiguration &configuration) const;
    bool operator==(const PlainButtonStyle &) const = default;
};
struct LinkButtonStyle {
    View makeBody(const ButtonStyleConfiguration &configuration) const;
    bool operator==(const LinkButtonStyle &) const = default;
};

// `.buttonStyle(.bordered)` and its siblings.
struct ButtonStyle {
    static const DefaultButtonStyle automatic;
    static const BorderedButtonStyle bordered;
    static const BorderedProminentButtonStyle borderedProminent;
    static const BorderlessButtonStyle borderless;
    static const PlainButtonStyle plain;
    static const LinkButtonStyle link;
};

// The parts of a button that a primitive style receives: the label and `trigger`, which runs the button's
// action. A primitive style takes the button's whole interaction: the button draws no bezel and takes no
// clicks of its own, so the style's body decides when to trigger (for example from a gesture).
struct PrimitiveButtonStyleConfiguration {
    View label;
    std::function<void()> trigger;
};

namespace env {
inline const EnvironmentKey<AnyStyle<ButtonStyleConfiguration>> buttonStyle{"buttonStyle", {}};
inline const EnvironmentKey<AnyStyle<PrimitiveButtonStyleConfiguration>> primitiveButtonStyle{"primitiveButtonStyle", {}};
} // namespace env

} // namespace sui
