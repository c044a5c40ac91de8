#pragma once

#include "Sui/layout/Alignment.h"
#include "Sui/layout/Geometry.h"
#include "Sui/graph/ViewImpl.h"

#include <optional>
#include <vector>

namespace sui {

class Node;

// One row of a Grid. The row is always one subview, so that modifiers applied to it decorate the whole
// row and its cells keep their identity when its container changes layout. Inside a grid the grid sizes
// the cells (the row node's children) and tells the row where each goes; anywhere else the row lays its
// cells out as an HStack does.
class GridRowImpl final : public ViewImpl {
public:
    GridRowImpl(std::optional<VerticalAlignment> alignment, ViewBaseList content) : m_alignment(alignment), m_content(std::move(content)) {}
    const char *name() const override { return "GridRow"; }
    bool equals(const ViewImpl &other) const override;
    void updateChildren(Node &node) const override;
    Size sizeThatFits(Node &node, const ProposedSize &proposal) const override;
    void placeChildren(Node &node, const Size &size, const ProposedSize &proposal) const override;
    std::optional<double> explicitAlignment(Node &node, const AlignmentKey *key, const Size &size) const override;

    std::optional<VerticalAlignment> alignment() const { return m_alignment; }

    // Where the grid puts each cell, in the row's coordinates, and the proposal each was measured under.
    struct CellPlacement {
        Point origin;
        ProposedSize proposal;
    };
    static void setCellPlacements(Node &row, std::vector<CellPlacement> placements);

    // The row under a grid subview's modifiers, or null when the subview is not a row.
    static Node *rowNode(Node &subview);

    // Whether a grid lays out the row's cells (set by the row's container each time it lists its subviews).
    static void setPlacedByGrid(Node &row, bool placed);

private:
    std::optional<VerticalAlignment> m_alignment;
    ViewBaseList m_content;
};

} // namespace sui
