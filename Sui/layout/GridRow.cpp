#include "Sui/layout/GridRow.h"

#include "Sui/layout/Layout.h"
#include "Sui/graph/Modifiers.h"
#include "Sui/graph/Node.h"

namespace sui {

namespace {

struct RowData {
    std::vector<GridRowImpl::CellPlacement> placements;
    bool placedByGrid = false;
};

bool placedByGrid(Node &row) { return row.storage<RowData>().placedByGrid; }

HStackLayout rowStack(const std::optional<VerticalAlignment> &alignment)
{
    return HStackLayout({.alignment = alignment.value_or(VerticalAlignment::center)});
}

} // namespace

bool GridRowImpl::equals(const ViewImpl &other) const
{
    auto o = dynamic_cast<const GridRowImpl *>(&other);
    if (!o || o->m_alignment != m_alignment || o->m_content.size() != m_content.size())
        return false;
    for (std::size_t i = 0; i < m_content.size(); ++i)
        if (!sameView(o->m_content[i], m_content[i]))
            return false;
    return true;
}

void GridRowImpl::updateChildren(Node &node) const
{
    std::vector<FlatChild> list;
    flattenInto(m_content, list, ViewID{0});
    node.updateChildList(list, node.environment());
}

// The grid proposes the row its exact size.
Size GridRowImpl::sizeThatFits(Node &node, const ProposedSize &proposal) const
{
    if (!placedByGrid(node)) {
        LayoutCache cache;
        return rowStack(m_alignment).sizeThatFits(proposal, node.subviews(), cache);
    }
    if (proposal.width && proposal.height)
        return Size(*proposal.width, *proposal.height);
    const Size stacked = ViewImpl::sizeThatFits(node, proposal);
    return Size(proposal.width.value_or(stacked.width()), proposal.height.value_or(stacked.height()));
}

void GridRowImpl::placeChildren(Node &node, const Size &size, const ProposedSize &proposal) const
{
    if (!placedByGrid(node)) {
        LayoutCache cache;
        rowStack(m_alignment).placeSubviews(Rect(Point(0, 0), size), proposal, node.subviews(), cache);
        return;
    }
    const std::vector<CellPlacement> &placements = node.storage<RowData>().placements;
    if (placements.size() != node.children().size()) {
        ViewImpl::placeChildren(node, size, proposal);
        return;
    }
    for (std::size_t i = 0; i < placements.size(); ++i)
        node.child(i)->place(placements[i].origin, placements[i].proposal);
}

std::optional<double> GridRowImpl::explicitAlignment(Node &node, const AlignmentKey *key, const Size &size) const
{
    if (placedByGrid(node))
        return ViewImpl::explicitAlignment(node, key, size);
    LayoutCache cache;
    return rowStack(m_alignment).explicitAlignment(key, Rect(Point(0, 0), size), node.proposalFor(size), node.subviews(), cache);
}

void GridRowImpl::setCellPlacements(Node &row, std::vector<CellPlacement> placements)
{
    row.storage<RowData>().placements = std::move(placements);
}

void GridRowImpl::setPlacedByGrid(Node &row, bool placed)
{
    RowData &data = row.storage<RowData>();
    if (data.placedByGrid == placed)
        return;
    data.placedByGrid = placed;
    row.invalidateLayout();
}

Node *GridRowImpl::rowNode(Node &subview)
{
    Node *node = &subview;
    while (node && dynamic_cast<const ModifierImpl *>(&node->view()))
        node = node->child(0);
    return node && dynamic_cast<const GridRowImpl *>(&node->view()) ? node : nullptr;
}

} // namespace sui
