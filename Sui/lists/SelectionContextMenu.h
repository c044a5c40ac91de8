#pragma once

#include "Sui/environment/Environment.h"
#include "Sui/graph/TagValue.h"
#include "Sui/views/View.h"

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace sui {

// A selection context menu without its selection type: the tags it takes, the menu for a list of tags and
// the primary action (none: double clicks only select).
struct SelectionContextMenu {
    std::function<bool(const TagValue &)> accepts;
    std::function<ViewList(const std::vector<TagValue> &)> menu;
    std::function<void(const std::vector<TagValue> &)> primaryAction;
};

namespace env {
// Read by the List and Table below `ContextMenuForSelectionType`.
inline const EnvironmentKey<std::optional<SelectionContextMenu>> selectionContextMenu{"selectionContextMenu", std::nullopt};
} // namespace env

// `.contextMenu(forSelectionType: T.self, menu: { ids in ... }, primaryAction: { ids in ... })`, written
// `.modifier(ContextMenuForSelectionType<T>{.menu = ..., .primaryAction = ...})` on a List or a Table whose
// rows are tagged with values of T. A right click opens the menu for the whole selection on a selected row,
// for that row alone on another row (the selection stays; a ring marks the row while its menu is open) and
// for no ids on empty space. A double click on a row runs the primary action on the selection.
template <typename T>
struct ContextMenuForSelectionType {
    std::function<ViewList(const std::set<T> &)> menu;
    std::function<void(const std::set<T> &)> primaryAction = {};

    View body(const View &content) const
    {
        SelectionContextMenu erased;
        erased.accepts = [](const TagValue &tag) { return tag.as<T>() != nullptr; };
        erased.menu = [menu = menu](const std::vector<TagValue> &tags) { return menu ? menu(values(tags)) : ViewList(); };
        if (primaryAction)
            erased.primaryAction = [action = primaryAction](const std::vector<TagValue> &tags) { action(values(tags)); };
        return content.environment(env::selectionContextMenu, std::optional<SelectionContextMenu>(std::move(erased)), "contextMenu");
    }

    static std::set<T> values(const std::vector<TagValue> &tags)
    {
        std::set<T> set;
        for (const TagValue &tag : tags)
            if (const T *value = tag.as<T>())
                set.insert(*value);
        return set;
    }
};

} // namespace sui
