#include "Sui/graph/Modifiers.h"
#include "Sui/views/layout/Containers.h"

namespace sui {

View EmptyView() { return make::empty(); }
View Group(const ViewList &content) { return make::group(baseList(content)); }
View ForEachViews(std::vector<std::pair<ViewID, View>> items, std::vector<TagValue> tags)
{
    return make::forEach(std::vector<std::pair<ViewID, ViewBase>>(items.begin(), items.end()), std::move(tags));
}
View If(bool condition, const View &then, const View &otherwise) { return make::conditional(condition, then, otherwise); }

} // namespace sui
