#pragma once

#include "Sui/environment/Environment.h"
#include "Sui/views/View.h"

namespace sui {

// How a navigation view shows its columns. On macOS every style shows them side by side.
struct NavigationViewStyle {
    enum class Kind { automatic, doubleColumn, columns };
    Kind kind = Kind::automatic;
    static NavigationViewStyle automatic() { return {Kind::automatic}; }
    static NavigationViewStyle doubleColumn() { return {Kind::doubleColumn}; } // DoubleColumnNavigationViewStyle
    static NavigationViewStyle columns() { return {Kind::columns}; }
    bool operator==(const NavigationViewStyle &) const = default;
};

namespace env {
inline const EnvironmentKey<NavigationViewStyle> navigationViewStyle{"navigationViewStyle", NavigationViewStyle{}};
} // namespace env

// macOS's navigation view: its first view is the sidebar column, over the sidebar's background, and the
// views after it are the columns beside it, with dividers between them that the user drags.
View NavigationView(const ViewList &content);

} // namespace sui
