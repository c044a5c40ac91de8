#pragma once

#include "Sui/views/layout/Containers.h"
#include "Sui/state/DataFlow.h"
#include "Sui/environment/Environment.h"
#include "Sui/state/State.h"
#include "Sui/views/View.h"

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace sui {

// How a List draws its rows (SwiftUI's list styles on macOS).
struct ListStyle {
    enum class Kind { automatic, plain, inset, sidebar, bordered };
    Kind kind = Kind::automatic;
    bool alternatesRowBackgrounds = false;
    static ListStyle automatic() { return {}; }
    static ListStyle plain() { return {Kind::plain}; }
    static ListStyle inset(bool alternatesRowBackgrounds = false) { return {Kind::inset, alternatesRowBackgrounds}; }
    static ListStyle sidebar() { return {Kind::sidebar}; }
    static ListStyle bordered(bool alternatesRowBackgrounds = false) { return {Kind::bordered, alternatesRowBackgrounds}; }
    bool operator==(const ListStyle &) const = default;
};

// The tint of a list row's icon (a sidebar shows icons in the accent colour): a colour of the row's own, a
// colour the system may replace, or the rows' text colour.
struct ListItemTint {
    enum class Kind { fixed, preferred, monochrome };
    Kind kind = Kind::monochrome;
    ColorValue color = ColorValue(0, 0, 0, 1);
    static ListItemTint fixed(const ColorValue &color) { return {Kind::fixed, color}; }
    static ListItemTint preferred(const ColorValue &color) { return {Kind::preferred, color}; }
    static ListItemTint monochrome() { return {}; }
    bool operator==(const ListItemTint &) const = default;
};

namespace env {
inline const EnvironmentKey<ListStyle> listStyle{"listStyle", ListStyle{}};
// The least height of a row and of a section header; none: the list style's own.
inline const EnvironmentKey<std::optional<double>> defaultMinListRowHeight{"defaultMinListRowHeight", std::nullopt};
inline const EnvironmentKey<std::optional<double>> defaultMinListHeaderHeight{"defaultMinListHeaderHeight", std::nullopt};
} // namespace env

// What a List's selection binding can hold, without its type: which tags are selected, choosing a row
// (`extend`: Command-click, which adds or removes a row of a set), and setting the selection to the given
// rows (a range chosen with Shift or a drag; none clears it where the binding can be empty). `multiple`: a
// set, which holds several rows.
struct ListSelection {
    std::function<bool(const TagValue &)> contains;
    std::function<void(const TagValue &, bool extend)> choose;
    std::function<void(const std::vector<TagValue> &)> replace;
    bool multiple = false;

    template <typename T>
    static ListSelection of(const Binding<std::optional<T>> &binding)
    {
        return {[binding](const TagValue &tag) {
                    const std::optional<T> value = binding.get();
                    const T *t = tag.as<T>();
                    return value && t && *t == *value;
                },
                [binding](const TagValue &tag, bool extend) {
                    const T *t = tag.as<T>();
                    if (!t)
                        return;
                    const std::optional<T> value = binding.get();
                    if (extend && value && *value == *t)
                        binding.set(std::nullopt);
                    else
                        binding.set(*t);
                },
                [binding](const std::vector<TagValue> &tags) {
                    const T *t = tags.empty() ? nullptr : tags.back().as<T>();
                    binding.set(t ? std::optional<T>(*t) : std::nullopt);
                }};
    }
    template <typename T>
    static ListSelection of(const Binding<std::set<T>> &binding)
    {
        return {[binding](const TagValue &tag) {
                    const T *t = tag.as<T>();
                    return t && binding.get().count(*t) > 0;
                },
                [binding](const TagValue &tag, bool extend) {
                    const T *t = tag.as<T>();
                    if (!t)
                        return;
                    std::set<T> value = extend ? binding.get() : std::set<T>{};
                    if (extend && value.count(*t))
                        value.erase(*t);
                    else
                        value.insert(*t);
                    binding.set(value);
                },
                [binding](const std::vector<TagValue> &tags) {
                    std::set<T> value;
                    for (const TagValue &tag : tags)
                        if (const T *t = tag.as<T>())
                            value.insert(*t);
                    if (value != binding.get())
                        binding.set(value);
                },
                true};
    }
    template <typename T>
    static ListSelection of(const Binding<T> &binding)
    {
        return {[binding](const TagValue &tag) {
                    const T *t = tag.as<T>();
                    return t && *t == binding.get();
                },
                [binding](const TagValue &tag, bool) {
                    if (const T *t = tag.as<T>())
                        binding.set(*t);
                },
                [binding](const std::vector<TagValue> &tags) {
                    if (const T *t = tags.empty() ? nullptr : tags.back().as<T>())
                        binding.set(*t);
                }};
    }
};

// A scrolling column of rows. Rows are the content's views (ForEach and groups expanded); a Section adds
// its header and footer rows; OutlineGroup and DisclosureGroup rows open and close. Rows are tagged with
// their ForEach id (or `.tag`), which is what the selection holds. Only the rows in view are built.
View List(const ViewList &content);
View List(const ListSelection &selection, const ViewList &content);
template <typename S>
requires requires(const S &s) { ListSelection::of(s); }
View List(const S &selection, const ViewList &content) { return List(ListSelection::of(selection), content); }
// List(data, id: \.id) { row }
template <typename Data, typename Id, typename Content>
requires std::invocable<Content, const typename Data::value_type &> View List(const Data &data, Id id, Content content)
{
    return List({ForEach(data, id, content)});
}
template <typename Data, typename Id, typename S, typename Content>
View List(const Data &data, Id id, const S &selection, Content content)
{
    return List(selection, {ForEach(data, id, content)});
}

// A row that discloses content under it in a List (DisclosureGroup, Sui/containers/DisclosureGroup.h, makes one too):
// the label with a disclosure chevron and the content made when it is expanded, as further rows.
View disclosureRow(const View &label, const TagValue &tag, std::function<ViewList()> content);

// An OutlineGroup: a row per item, an item whose children accessor gives a list (an empty one too) a
// disclosure row over its children's rows. `children(item)` returns a pointer to the children, or nullptr
// for a leaf.
template <typename T, typename Id, typename Children, typename Content>
View OutlineGroup(const std::vector<T> &data, Id id, Children children, Content content)
{
    std::vector<std::pair<ViewID, View>> rows;
    std::vector<TagValue> tags;
    for (const T &item : data) {
        const auto key = id(item);
        const auto *kids = children(item);
        View row;
        if (kids) {
            std::vector<T> copy = *kids;
            row = disclosureRow(View(content(item)), TagValue::of(key),
                                [copy, id, children, content] { return ViewList{OutlineGroup(copy, id, children, content)}; });
        } else {
            row = View(content(item));
        }
        rows.emplace_back(ViewID::of(key), row);
        tags.push_back(TagValue::of(key));
    }
    return ForEachViews(std::move(rows), std::move(tags));
}
template <typename T, typename Id, typename Children, typename Content>
requires(!requires(const T &t) { t.begin(); }) View OutlineGroup(const T &root, Id id, Children children, Content content)
{
    return OutlineGroup(std::vector<T>{root}, id, children, content);
}

// A binding to one element of an array binding, and to a member of a binding's value.
template <typename T>
Binding<T> elementBinding(const Binding<std::vector<T>> &array, std::size_t index)
{
    return Binding<T>(
        [array, index] {
            const std::vector<T> values = array.get();
            return index < values.size() ? values[index] : T{};
        },
        [array, index](const T &value) {
            std::vector<T> values = array.get();
            if (index >= values.size())
                return;
            values[index] = value;
            array.set(values);
        });
}
template <typename T, typename M>
Binding<M> memberBinding(const Binding<T> &owner, M T::*member)
{
    return Binding<M>([owner, member] { return owner.get().*member; },
                      [owner, member](const M &value) {
                          T copy = owner.get();
                          copy.*member = value;
                          owner.set(copy);
                      });
}

// OutlineGroup($data, children: \.children) { $item in ... }: rows given bindings into the tree; `children`
// is the member holding an item's optional children.
template <typename T, typename Id, typename Content>
View OutlineGroup(const Binding<std::vector<T>> &data, Id id, std::optional<std::vector<T>> T::*children, Content content)
{
    std::vector<std::pair<ViewID, View>> rows;
    std::vector<TagValue> tags;
    const std::vector<T> values = data.get();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto key = id(values[i]);
        const Binding<T> item = elementBinding(data, i);
        View row;
        if (values[i].*children) {
            const Binding<std::optional<std::vector<T>>> kids = memberBinding(item, children);
            const Binding<std::vector<T>> array([kids] { return kids.get().value_or(std::vector<T>{}); },
                                                [kids](const std::vector<T> &v) { kids.set(v); });
            row = disclosureRow(View(content(item)), TagValue::of(key),
                                [array, id, children, content] { return ViewList{OutlineGroup(array, id, children, content)}; });
        } else {
            row = View(content(item));
        }
        rows.emplace_back(ViewID::of(key), row);
        tags.push_back(TagValue::of(key));
    }
    return ForEachViews(std::move(rows), std::move(tags));
}
template <typename T, typename Id, typename Content>
View OutlineGroup(const Binding<T> &root, Id id, std::optional<std::vector<T>> T::*children, Content content)
{
    const Binding<std::vector<T>> array([root] { return std::vector<T>{root.get()}; },
                                        [root](const std::vector<T> &v) {
                                            if (!v.empty())
                                                root.set(v.front());
                                        });
    return OutlineGroup(array, id, children, content);
}

} // namespace sui
