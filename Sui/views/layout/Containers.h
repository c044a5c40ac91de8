#pragma once

#include "Sui/views/View.h"
#include "Sui/state/DataFlow.h"

#include <optional>
#include <utility>
#include <vector>

namespace sui {

// Stacks, grids, groups, conditionals, ForEach and spacers.

struct HStackOptions {
    VerticalAlignment alignment = VerticalAlignment::center;
    std::optional<double> spacing = {};
};
struct VStackOptions {
    HorizontalAlignment alignment = HorizontalAlignment::center;
    std::optional<double> spacing = {};
};
struct ZStackOptions {
    Alignment alignment = Alignment::center;
};
struct GridOptions {
    Alignment alignment = Alignment::center;
    std::optional<double> horizontalSpacing = {};
    std::optional<double> verticalSpacing = {};
};

View HStack(const ViewList &content);
View HStack(const HStackOptions &options, const ViewList &content);
View VStack(const ViewList &content);
View VStack(const VStackOptions &options, const ViewList &content);
View ZStack(const ViewList &content);
View ZStack(const ZStackOptions &options, const ViewList &content);
View Grid(const ViewList &content);
View Grid(const GridOptions &options, const ViewList &content);
View GridRow(const ViewList &content);
struct GridRowOptions {
    std::optional<VerticalAlignment> alignment = {}; // none: the grid's
};
View GridRow(const GridRowOptions &options, const ViewList &content);

// Several views side by side in their container; modifiers applied to a group apply to each member.
View Group(const ViewList &content);
View EmptyView();
// `if` inside a view builder: each branch has its own identity.
View If(bool condition, const View &then, const View &otherwise = EmptyView());

// A view per element, identified by the element's id (and tagged with it, for a List's selection).
View ForEachViews(std::vector<std::pair<ViewID, View>> items, std::vector<TagValue> tags);
template <typename Content>
View ForEach(int from, int to, Content content) // the range from..<to, identified by the index
{
    std::vector<std::pair<ViewID, View>> items;
    std::vector<TagValue> tags;
    for (int i = from; i < to; ++i) {
        items.emplace_back(ViewID::of(i), View(content(i)));
        tags.push_back(TagValue::of(i));
    }
    return ForEachViews(std::move(items), std::move(tags));
}
template <typename Data, typename Id, typename Content>
View ForEach(const Data &data, Id id, Content content)
{
    std::vector<std::pair<ViewID, View>> items;
    std::vector<TagValue> tags;
    for (const auto &element : data) {
        const auto key = id(element);
        items.emplace_back(ViewID::of(key), View(content(element)));
        if constexpr (std::equality_comparable<std::decay_t<decltype(key)>>)
            tags.push_back(TagValue::of(key));
    }
    return ForEachViews(std::move(items), std::move(tags));
}

// ForEach over a binding to a collection (`ForEach($items) { $item in ... }`): the content gets a binding to
// each element (elementBindings); each element's id is its tag, as for ForEach over values.
template <typename E, typename Id, typename Content>
View ForEach(const Binding<std::vector<E>> &data, Id id, Content content)
{
    std::vector<std::pair<ViewID, View>> items;
    std::vector<TagValue> tags;
    const std::vector<E> elements = data.get();
    const std::vector<Binding<E>> bindings = elementBindings(data);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const auto key = id(elements[i]);
        items.emplace_back(ViewID::of(key), View(content(bindings[i])));
        tags.push_back(TagValue::of(key));
    }
    return ForEachViews(std::move(items), std::move(tags));
}

struct SpacerOptions {
    std::optional<double> minLength = {};
};
View Spacer(const SpacerOptions &options = {});
View Divider();

// The first of its views whose ideal size fits the offered size along the axes `in` (the last one when
// none fits).
struct ViewThatFitsOptions {
    std::vector<Axis> in = {Axis::horizontal, Axis::vertical};
};
View ViewThatFits(const ViewList &content);
View ViewThatFits(const ViewThatFitsOptions &options, const ViewList &content);

} // namespace sui
