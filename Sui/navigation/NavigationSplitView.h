#pragma once

#include "Sui/state/State.h"
#include "Sui/text/Text.h"
#include "Sui/views/View.h"

#include <QString>

#include <optional>

namespace sui {

// Which columns of a navigation split view show. macOS has room for all of them: automatic shows all.
enum class NavigationSplitViewVisibility { automatic, all, doubleColumn, detailOnly };

// macOS's navigation split view: the sidebar column (over the sidebar's background), an optional content
// column and the detail column side by side, with dividers the user drags. The sidebar and content columns
// start at their ideal widths (see NavigationSplitViewColumnWidth) and the detail takes the rest.
// `columnVisibility` says which columns show: doubleColumn leaves out the sidebar, detailOnly all but the
// detail.
View NavigationSplitView(const Binding<NavigationSplitViewVisibility> &columnVisibility, const View &sidebar, const View &content,
                         const View &detail);
View NavigationSplitView(const Binding<NavigationSplitViewVisibility> &columnVisibility, const View &sidebar, const View &detail);
View NavigationSplitView(const View &sidebar, const View &content, const View &detail);
View NavigationSplitView(const View &sidebar, const View &detail);

// `.navigationSplitViewColumnWidth(min:ideal:max:)`, written `.modifier(NavigationSplitViewColumnWidth{...})`:
// the column's width bounds, and the width it starts at.
struct NavigationSplitViewColumnWidth {
    std::optional<double> min = {};
    double ideal = 0;
    std::optional<double> max = {};
    View body(const View &content) const;
};

// NavigationLink(value:label:): in a list with a selection, activating the row writes `value` into the
// list's selection binding (the row's tag), which the split view's other columns read.
template <typename V>
View NavigationLink(const V &value, const View &label)
{
    return label.tag(value);
}
template <typename V>
View NavigationLink(const QString &title, const V &value)
{
    return NavigationLink(value, View(Text(title)));
}

} // namespace sui
