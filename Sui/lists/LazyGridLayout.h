#pragma once

#include "Sui/lists/LazyStacks.h"
#include "Sui/layout/Layout.h"

#include <optional>
#include <vector>

namespace sui {

// One resolved track of a lazy grid: its length across the grid, the spacing after it and how a view is
// aligned in its cell.
struct GridTrack {
    double length = 0;
    double spacing = 0;
    Alignment alignment = Alignment::center;
    bool operator==(const GridTrack &) const = default;
};

// The tracks that grid items give in `available` points (none offered: each item at its minimum). Fixed
// items take their length; the rest is shared among the flexible and adaptive items as a stack shares its
// length, the least flexible first, each clamped to its bounds; an adaptive item fits as many tracks of its
// minimum as its share holds. Negative and non-finite lengths count as 0.
std::vector<GridTrack> resolveGridTracks(const std::vector<GridItem> &items, std::optional<double> available);

// The layout of LazyVGrid (tracks are columns, lines run down) and LazyHGrid (tracks are rows, lines run
// across): cells fill a line track by track; each line is as long as its longest cell.
class LazyGridLayout : public Layout {
public:
    struct Options {
        Axis axis = Axis::vertical; // the direction the grid grows in
        std::vector<GridItem> items;
        Alignment alignment = Alignment::center;
        std::optional<double> spacing = {};
    };
    explicit LazyGridLayout(Options options) : m_options(std::move(options)) {}
    Size sizeThatFits(const ProposedSize &, const LayoutSubviews &, LayoutCache &) const override;
    void placeSubviews(const Rect &, const ProposedSize &, const LayoutSubviews &, LayoutCache &) const override;
    bool equals(const Layout &other) const override;
    const char *name() const override { return m_options.axis == Axis::vertical ? "LazyVGrid" : "LazyHGrid"; }
    std::shared_ptr<const Layout> clone() const override { return std::make_shared<LazyGridLayout>(*this); }

private:
    Options m_options;
};

} // namespace sui
