#pragma once

#include "Sui/layout/Alignment.h"
#include "Sui/views/View.h"

#include <optional>
#include <vector>

namespace sui {

// Which section views of a lazy stack or grid stay pinned to the scroll view's edge while their rows pass.
struct PinnedScrollableViews {
    bool sectionHeaders = false;
    bool sectionFooters = false;
    bool operator==(const PinnedScrollableViews &) const = default;
};

struct LazyVStackOptions {
    HorizontalAlignment alignment = HorizontalAlignment::center;
    std::optional<double> spacing = {};
    PinnedScrollableViews pinnedViews = {};
};
struct LazyHStackOptions {
    VerticalAlignment alignment = VerticalAlignment::center;
    std::optional<double> spacing = {};
    PinnedScrollableViews pinnedViews = {};
};

// Stacks that build a subview only when it comes near the visible part of the scroll view around them
// (onAppear runs then, onDisappear when it leaves); sections' headers and footers can stay pinned.
View LazyVStack(const ViewList &content);
View LazyVStack(const LazyVStackOptions &options, const ViewList &content);
View LazyHStack(const ViewList &content);
View LazyHStack(const LazyHStackOptions &options, const ViewList &content);

// A column of a LazyVGrid (a row of a LazyHGrid): a fixed length, a flexible one between bounds, or as many
// adaptive ones of at least `minimum` as fit.
struct GridItem {
    enum class Kind { fixed, flexible, adaptive };
    Kind kind = Kind::flexible;
    double minimum = 10;
    double maximum = infinity;
    std::optional<double> spacing = {};
    std::optional<Alignment> alignment = {};
    static GridItem fixed(double length, std::optional<double> spacing = {}, std::optional<Alignment> alignment = {})
    {
        return {Kind::fixed, length, length, spacing, alignment};
    }
    static GridItem flexible(double minimum = 10, double maximum = infinity, std::optional<double> spacing = {},
                             std::optional<Alignment> alignment = {})
    {
        return {Kind::flexible, minimum, maximum, spacing, alignment};
    }
    static GridItem adaptive(double minimum, double maximum = infinity, std::optional<double> spacing = {},
                             std::optional<Alignment> alignment = {})
    {
        return {Kind::adaptive, minimum, maximum, spacing, alignment};
    }
    bool operator==(const GridItem &) const = default;
};

struct LazyVGridOptions {
    std::vector<GridItem> columns;
    HorizontalAlignment alignment = HorizontalAlignment::center;
    std::optional<double> spacing = {};
    PinnedScrollableViews pinnedViews = {};
};
struct LazyHGridOptions {
    std::vector<GridItem> rows;
    VerticalAlignment alignment = VerticalAlignment::center;
    std::optional<double> spacing = {};
    PinnedScrollableViews pinnedViews = {};
};
View LazyVGrid(const LazyVGridOptions &options, const ViewList &content);
View LazyHGrid(const LazyHGridOptions &options, const ViewList &content);

} // namespace sui
