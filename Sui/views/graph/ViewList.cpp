#include "Sui/graph/Modifiers.h"
#include "Sui/views/View.h"

namespace sui {

ViewBaseList baseList(const ViewList &views) { return ViewBaseList(views.begin(), views.end()); }

void flattenInto(const ViewList &content, std::vector<FlatChild> &out, ViewID base) { flattenInto(baseList(content), out, base); }

void listStackMembers(Node &node, const ViewList &content, std::optional<Axis> axis) { listStackMembers(node, baseList(content), axis); }

bool sameViews(const ViewList &a, const ViewList &b) { return sameViews(baseList(a), baseList(b)); }

} // namespace sui
