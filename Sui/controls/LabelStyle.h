#pragma once

#include "Sui/views/View.h"
#include "Sui/controls/AnyStyle.h"

namespace sui {

// The parts of a label that its style receives.
struct LabelStyleConfiguration {
    View title;
    View icon;
};

// The built-in label styles: the icon before the title (also the automatic style on macOS), the title
// alone, the icon alone.
struct DefaultLabelStyle {
    View makeBody(const LabelStyleConfiguration &configuration) const;
    bool operator==(const DefaultLabelStyle &) const = default;
};
struct TitleAndIconLabelStyle {
    View makeBody(const LabelStyleConfiguration &configuration) const;
    bool operator==(const TitleAndIconLabelStyle &) const = default;
};
struct TitleOnlyLabelStyle {
    View makeBody(const LabelStyleConfiguration &configuration) const;
    bool operator==(const TitleOnlyLabelStyle &) const = default;
};
struct IconOnlyLabelStyle {
    View makeBody(const LabelStyleConfiguration &configuration) const;
    bool operator==(const IconOnlyLabelStyle &) const = default;
};

// `.labelStyle(.titleOnly)` and its siblings.
struct LabelStyle {
    static const DefaultLabelStyle automatic;
    static const TitleAndIconLabelStyle titleAndIcon;
    static const TitleOnlyLabelStyle titleOnly;
    static const IconOnlyLabelStyle iconOnly;
};

namespace env {
inline const EnvironmentKey<AnyStyle<LabelStyleConfiguration>> labelStyle{"labelStyle", {}};
} // namespace env

} // namespace sui
