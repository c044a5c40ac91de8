#pragma once

#include "Sui/environment/Environment.h"
#include "Sui/views/View.h"
#include "Sui/controls/AnyStyle.h"

#include <QString>

#include <concepts>

namespace sui {

// What a group box style receives: the group box's title (empty when it has none) and its content.
struct GroupBoxStyleConfiguration {
    View label;
    View content;
};

// macOS's group box: the title above a rounded, lightly filled box holding the content.
struct DefaultGroupBoxStyle {
    View makeBody(const GroupBoxStyleConfiguration &configuration) const;
    bool operator==(const DefaultGroupBoxStyle &) const = default;
};

struct GroupBoxStyle {
    static const DefaultGroupBoxStyle automatic;
};

namespace env {
inline const EnvironmentKey<AnyStyle<GroupBoxStyleConfiguration>> groupBoxStyle{"groupBoxStyle", {}};
} // namespace env

// A box around related content, with an optional title: GroupBox(Text("Account Login"), {...}).
View GroupBox(const ViewList &content);
View GroupBox(const QString &title, const ViewList &content);
View GroupBox(const View &label, const ViewList &content);
// A group box of a style's configuration, drawn by the style in force where it stands. (A template, so that
// a braced list of views never reads as a configuration.)
View groupBoxOfConfiguration(const GroupBoxStyleConfiguration &configuration);
template <typename C>
requires std::same_as<C, GroupBoxStyleConfiguration> View GroupBox(const C &configuration)
{
    return groupBoxOfConfiguration(configuration);
}

} // namespace sui
