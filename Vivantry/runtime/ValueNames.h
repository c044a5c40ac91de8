#pragma once

#include "Sui/layout/Alignment.h"
#include "Sui/effects/BlendMode.h"
#include "Sui/layout/Geometry.h"
#include "Sui/views/shapes/Shape.h"
#include "Sui/views/View.h"

#include <QString>

#include <array>
#include <functional>

// Names of view-framework values that the examples' pickers and labels show.

namespace vivantry {

// "topLeading", "top", ... "bottomTrailing" for the nine standard alignments; empty for any
// other (custom) alignment.
QString alignmentName(const sui::Alignment &alignment);
// The same nine names for the nine standard unit points; empty for any other point.
QString unitPointName(const sui::UnitPoint &point);

// The nine standard alignments (unit points) as the rows of a picker: ".topLeading" to ".bottomTrailing",
// each tagged with its value.
sui::ViewList alignmentPickerRows();
sui::ViewList unitPointPickerRows();

// The name of a blend mode ("normal" ... "plusLighter"); "unknown" for any other value.
QString blendModeName(sui::BlendMode mode);

// "butt", "round", "square" and "miter", "round", "bevel": the names a snippet shows for line caps and joins.
QString lineCapName(sui::LineCap cap);
QString lineJoinName(sui::LineJoin join);

// The blend modes the examples offer, in this order; colorDodge is not among them.
const std::array<sui::BlendMode, 20> &blendModeAllCases();

} // namespace vivantry

// Alignments tag picker rows: they hash by their name, so every custom alignment hashes
// alike, while equality stays the framework's own.
template <>
struct std::hash<sui::Alignment> {
    std::size_t operator()(const sui::Alignment &alignment) const noexcept
    {
        return std::hash<QString>()(vivantry::alignmentName(alignment));
    }
};
