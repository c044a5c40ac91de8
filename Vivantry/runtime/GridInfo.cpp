#include "Vivantry/runtime/GridInfo.h"

#include "Sui/views/colors/Color.h"
#include "Sui/Sui.h"

#include <QCoreApplication>
#include <QTimer>

namespace vivantry {

namespace {

template <typename Origin>
int leadingIncreasingRun(const std::vector<GridInfo::Item> &cells, Origin origin)
{
    if (cells.size() < 2)
        return int(cells.size());
    int count = 1;
    while (std::size_t(count) < cells.size() && origin(cells[std::size_t(count)]) > origin(cells[std::size_t(count) - 1]))
        ++count;
    return count;
}

} // namespace

int GridInfo::columnCount() const
{
    return leadingIncreasingRun(cells, [](const Item &item) { return item.bounds.x(); });
}

int GridInfo::rowCount() const
{
    return leadingIncreasingRun(cells, [](const Item &item) { return item.bounds.y(); });
}

void GridPreferenceKey::reduce(Value &value, const std::function<Value()> &nextValue)
{
    const Value next = nextValue();
    value.insert(value.end(), next.begin(), next.end());
}

std::vector<GridInfoPreference> gridInfoPreferences(int id, const sui::Anchor<sui::Rect> &bounds)
{
    return {GridInfoPreference{id, bounds}};
}

std::function<sui::View(const sui::GeometryProxy &)> gridInfoCollector(const sui::Binding<GridInfo> &info,
                                                                       const std::vector<GridInfoPreference> &preferences)
{
    return [info, preferences](const sui::GeometryProxy &proxy) -> sui::View {
        GridInfo measured;
        measured.cells.reserve(preferences.size());
        for (const GridInfoPreference &preference : preferences)
            measured.cells.push_back({preference.id, proxy[preference.bounds]});
        QTimer::singleShot(0, QCoreApplication::instance(), [info, measured] { info = measured; });
        return sui::Color::clear;
    };
}

} // namespace vivantry
