#pragma once

#include "Sui/environment/Environment.h"
#include "Sui/state/State.h"
#include "Sui/views/View.h"
#include "Sui/controls/AnyStyle.h"

#include <QString>

namespace sui {

// What a disclosure group style receives: the label, the content and the binding to whether it shows.
struct DisclosureGroupStyleConfiguration {
    View label;
    View content;
    Binding<bool> isExpanded;
};

// macOS's disclosure group: a chevron before the label, turning down when expanded, the content below
// indented under the label; a click on the chevron or the label flips it.
struct AutomaticDisclosureGroupStyle {
    View makeBody(const DisclosureGroupStyleConfiguration &configuration) const;
    bool operator==(const AutomaticDisclosureGroupStyle &) const = default;
};

struct DisclosureGroupStyle {
    static const AutomaticDisclosureGroupStyle automatic;
};

namespace env {
inline const EnvironmentKey<AnyStyle<DisclosureGroupStyleConfiguration>> disclosureGroupStyle{"disclosureGroupStyle", {}};
} // namespace env

// A group that shows its content only while expanded. Without a binding it keeps its own state (closed).
View DisclosureGroup(const QString &title, const ViewList &content);
View DisclosureGroup(const QString &title, const Binding<bool> &isExpanded, const ViewList &content);
View DisclosureGroup(const ViewList &content, const View &label);
View DisclosureGroup(const Binding<bool> &isExpanded, const ViewList &content, const View &label);

} // namespace sui
