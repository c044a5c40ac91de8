#include "Sui/layout/GridCellTraits.h"

#include "Sui/layout/LayoutSupport.h"

#include <algorithm>

namespace sui {

namespace {

// Keys of the values cells hand to their grid: only their addresses matter.
char columnsKey, anchorKey, columnAlignmentKey, unsizedAxesKey;

struct UnsizedAxes {
    bool horizontal = false;
    bool vertical = false;
    bool operator==(const UnsizedAxes &) const = default;
};

// A value a cell hands to its grid; it changes nothing else.
template <typename T>
class GridCellTrait final : public PassThrough<GridCellTrait<T>> {
public:
    GridCellTrait(const ViewBase &content, const char *name, const void *key, T value)
        : PassThrough<GridCellTrait<T>>(content), m_name(name), m_key(key), m_value(value)
    {
    }
    const char *name() const override { return m_name; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        const auto &o = static_cast<const GridCellTrait &>(other);
        return o.m_key == m_key && o.m_value == m_value;
    }
    const void *layoutValue(const Node &node, const void *key) const override
    {
        if (key == m_key)
            return &m_value;
        return ModifierImpl::layoutValue(node, key);
    }

private:
    const char *m_name;
    const void *m_key;
    T m_value;
};

template <typename T>
ViewBase trait(const ViewBase &content, const char *name, const void *key, T value)
{
    return ViewBase(std::make_shared<GridCellTrait<T>>(content, name, key, value));
}

template <typename T>
const T *valueOf(const Node &cell, const void *key)
{
    return static_cast<const T *>(cell.view().layoutValue(cell, key));
}

} // namespace

GridCellTraits GridCellTraits::of(const Node &cell)
{
    GridCellTraits traits;
    if (const int *columns = valueOf<int>(cell, &columnsKey))
        traits.columns = std::max(1, *columns);
    if (const UnitPoint *anchor = valueOf<UnitPoint>(cell, &anchorKey))
        traits.anchor = *anchor;
    if (const HorizontalAlignment *alignment = valueOf<HorizontalAlignment>(cell, &columnAlignmentKey))
        traits.columnAlignment = *alignment;
    if (const UnsizedAxes *axes = valueOf<UnsizedAxes>(cell, &unsizedAxesKey)) {
        traits.unsizedHorizontally = axes->horizontal;
        traits.unsizedVertically = axes->vertical;
    }
    return traits;
}

ViewBase make::gridCellColumns(const ViewBase &content, int count) { return trait(content, "gridCellColumns", &columnsKey, count); }

ViewBase make::gridCellAnchor(const ViewBase &content, UnitPoint anchor) { return trait(content, "gridCellAnchor", &anchorKey, anchor); }

ViewBase make::gridColumnAlignment(const ViewBase &content, HorizontalAlignment guide)
{
    return trait(content, "gridColumnAlignment", &columnAlignmentKey, guide);
}

ViewBase make::gridCellUnsizedAxes(const ViewBase &content, bool horizontal, bool vertical)
{
    return trait(content, "gridCellUnsizedAxes", &unsizedAxesKey, UnsizedAxes{horizontal, vertical});
}

} // namespace sui
