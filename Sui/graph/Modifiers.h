#pragma once

#include "Sui/environment/Environment.h"
#include "Sui/graph/TagValue.h"
#include "Sui/graph/ViewBase.h"
#include "Sui/graph/ViewID.h"
#include "Sui/layout/Layout.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Factories of the built-in views that other views build on; each is defined beside its rule.
namespace sui::make {

ViewBase layoutContainer(std::shared_ptr<const Layout> layout, ViewBaseList content, bool anyLayout);
ViewBase color(const ColorValue &color);
ViewBase empty();
// Views that stand for a list of views in their container: Group, ForEach and a conditional.
ViewBase group(ViewBaseList content);
ViewBase forEach(std::vector<std::pair<ViewID, ViewBase>> items, std::vector<TagValue> tags);
ViewBase conditional(bool condition, const ViewBase &then, const ViewBase &otherwise);

} // namespace sui::make

namespace sui {

class Node;
struct FlatChild;

// The axis of the stack a view is a direct member of (Spacer and Divider extend along it).
inline const EnvironmentKey<std::optional<Axis>> stackAxisKey{"stackAxis", std::nullopt};

void flattenInto(const ViewBaseList &content, std::vector<FlatChild> &out, ViewID base);
// The content's views (groups flattened) become the node's children, members of a stack along `axis`.
void listStackMembers(Node &node, const ViewBaseList &content, std::optional<Axis> axis);
// Two lists of the same views, in the same order.
bool sameViews(const ViewBaseList &a, const ViewBaseList &b);

} // namespace sui
