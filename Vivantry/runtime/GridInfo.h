#pragma once

#include "Sui/layout/Anchor.h"
#include "Sui/layout/Geometry.h"
#include "Sui/views/preferences/Preference.h"
#include "Sui/state/State.h"

#include <functional>
#include <vector>

namespace sui {
class GeometryProxy;
}

namespace vivantry {

// Where the cells of a lazy grid ended up, as the grid examples measure them: each cell
// reports its identifier and bounds, resolved in the measuring view's coordinates, in the
// order the reports arrived.
struct GridInfo {
    struct Item {
        int id = 0;
        sui::Rect bounds;
        bool operator==(const Item &) const = default;
    };

    std::vector<Item> cells;

    // Cells in the first row of a grid filled row by row: the leading run of cells whose x
    // origins increase strictly (all of them with fewer than two cells, else at least 1).
    int columnCount() const;
    // The same over the y origins: cells in the first column.
    int rowCount() const;

    bool operator==(const GridInfo &) const = default;
};

// What each measured cell reports: its identifier and an anchor to its bounds.
struct GridInfoPreference {
    int id = 0;
    sui::Anchor<sui::Rect> bounds;
    bool operator==(const GridInfoPreference &) const = default;
};

// The key under which the cells report; the collected list follows the order of the cells.
struct GridPreferenceKey : sui::PreferenceKey<std::vector<GridInfoPreference>, GridPreferenceKey> {
    static inline const Value defaultValue{};
    static void reduce(Value &value, const std::function<Value()> &nextValue);
};

// What a cell reports, for anchorPreference(key: GridPreferenceKey, value: .bounds):
//   cell.anchorPreference<GridPreferenceKey>(sui::AnchorSource<sui::Rect>::bounds(),
//                                            [i](const sui::Anchor<sui::Rect> &a) { return gridInfoPreferences(i, a); })
std::vector<GridInfoPreference> gridInfoPreferences(int id, const sui::Anchor<sui::Rect> &bounds);

// The content of a GeometryReader in the grid's background that measures the cells:
//   grid.backgroundPreferenceValue<GridPreferenceKey>([this](const GridPreferenceKey::Value &cells) {
//       return sui::GeometryReader(gridInfoCollector(info.binding(), cells));
//   })
// It draws nothing. It resolves each cell's bounds in the reader's coordinates and stores them in
// `info` on a later turn of the event loop, so the state does not change while the grid is laid out.
std::function<sui::View(const sui::GeometryProxy &)> gridInfoCollector(const sui::Binding<GridInfo> &info,
                                                                       const std::vector<GridInfoPreference> &preferences);

} // namespace vivantry
