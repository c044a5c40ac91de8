#pragma once

#include "Sui/layout/Alignment.h"
#include "Sui/layout/Geometry.h"
#include "Sui/graph/ModifierFamily.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

namespace sui {

enum class VerticalEdge;
enum class HorizontalEdge;
struct SafeAreaRegions;

struct FrameOptions {
    std::optional<double> width = {};
    std::optional<double> height = {};
    Alignment alignment = Alignment::center;
};

struct FlexFrameOptions {
    std::optional<double> minWidth = {};
    std::optional<double> idealWidth = {};
    std::optional<double> maxWidth = {};
    std::optional<double> minHeight = {};
    std::optional<double> idealHeight = {};
    std::optional<double> maxHeight = {};
    Alignment alignment = Alignment::center;
};

enum class ContentMode { fit, fill };

// Layout: padding, frames, offsets, alignment guides, grid cells and safe areas, each defined beside its rule
// in Sui/layout.
class LayoutModifiers : public ModifierFamily<LayoutModifiers> {
public:
    View padding() const; // the default padding on every edge
    View padding(double length) const;
    View padding(EdgeSet edges, std::optional<double> length = std::nullopt) const;
    View padding(const EdgeInsets &insets) const;
    View frame(const FrameOptions &options) const;
    View frame(const FlexFrameOptions &options) const;
    View fixedSize() const;
    View fixedSize(bool horizontal, bool vertical) const;
    View layoutPriority(double priority) const;
    View offset(double x, double y) const;
    View offset(const Size &offset) const;
    View position(double x, double y) const;
    View alignmentGuide(const HorizontalAlignment &guide, std::function<double(const ViewDimensions &)> value) const;
    View alignmentGuide(const VerticalAlignment &guide, std::function<double(const ViewDimensions &)> value) const;
    View aspectRatio(std::optional<double> ratio, ContentMode mode) const;
    View scaledToFit() const;
    View scaledToFill() const;
    // Grid cells (read by the Grid around them)
    View gridCellColumns(int count) const;
    View gridCellAnchor(UnitPoint anchor) const;
    View gridColumnAlignment(HorizontalAlignment guide) const;
    View gridCellUnsizedAxes(std::initializer_list<Axis> axes) const;
    // A value a custom Layout reads from this subview (Sui/layout/Layout.h).
    template <typename Key>
    View layoutValue(const typename Key::Value &value) const; // defined in Sui/views/View.h
    View layoutValueEntry(const void *key, std::shared_ptr<const void> value) const;
    // Safe-area insets and scene padding (Sui/layout/SafeArea.h)
    View safeAreaInset(VerticalEdge edge, HorizontalAlignment alignment, std::optional<double> spacing, const View &content) const;
    View safeAreaInset(HorizontalEdge edge, VerticalAlignment alignment, std::optional<double> spacing, const View &content) const;
    View scenePadding(EdgeSet edges = EdgeSet::all()) const;
    // Lays the view out under the safe-area insets around it on the given edges (all regions, all edges
    // when none are given).
    View ignoresSafeArea() const;
    View ignoresSafeArea(const SafeAreaRegions &regions, EdgeSet edges = EdgeSet::all()) const;
};

} // namespace sui
