#pragma once

#include "Sui/environment/Environment.h"
#include "Sui/views/View.h"
#include "Sui/controls/AnyStyle.h"

namespace sui {

// What a control group style receives: the group's controls. Inside a container the content stands for
// those controls, so a modifier on it applies to each of them.
struct ControlGroupStyleConfiguration {
    View content;
};

// The platform's look: the buttons joined side by side in one bezel, as a momentary segmented control.
struct AutomaticControlGroupStyle {
    View makeBody(const ControlGroupStyleConfiguration &configuration) const;
    bool operator==(const AutomaticControlGroupStyle &) const = default;
};
// The look of navigation controls (back and forward): outside a toolbar the same joined bezel.
struct NavigationControlGroupStyle {
    View makeBody(const ControlGroupStyleConfiguration &configuration) const;
    bool operator==(const NavigationControlGroupStyle &) const = default;
};

// `.controlGroupStyle(.navigation)` and its sibling.
struct ControlGroupStyle {
    static const AutomaticControlGroupStyle automatic;
    static const NavigationControlGroupStyle navigation;
};

namespace env {
inline const EnvironmentKey<AnyStyle<ControlGroupStyleConfiguration>> controlGroupStyle{"controlGroupStyle", {}};
} // namespace env

// Controls that belong together (ControlGroup { Button(...); Button(...) }), drawn by the control group style.
View ControlGroup(const ViewList &content);

} // namespace sui
