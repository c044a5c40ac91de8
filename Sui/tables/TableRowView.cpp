#include "Sui/views/colors/Color.h"
#include "Sui/graph/Node.h"
#include "Sui/graph/ViewImpl.h"
#include "Sui/tables/TableColumnLayout.h"
#include "Sui/tables/TableContext.h"

#include <algorithm>

namespace sui {

namespace {

// One row of a table: a cell per column, each at its column's place, centred in the row's height.
class TableRowImpl final : public ViewImpl {
public:
    TableRowImpl(std::shared_ptr<const void> value, const std::type_info &type, TagValue tag, bool (*equals)(const void *, const void *))
        : m_value(std::move(value)), m_type(&type), m_tag(std::move(tag)), m_equals(equals)
    {
    }
    const char *name() const override { return "TableRow"; }
    const TagValue &tag() const { return m_tag; }
    bool equals(const ViewImpl &other) const override
    {
        auto o = dynamic_cast<const TableRowImpl *>(&other);
        return o && *o->m_type == *m_type && m_equals && m_equals(o->m_value.get(), m_value.get());
    }
    void updateChildren(Node &node) const override
    {
        const auto &context = node.environment().get(env::tableContext);
        std::vector<FlatChild> cells;
        EnvironmentValues environment = node.environment();
        // A selected row's text turns white on the accent colour; on the grey of a table without the focus
        // it keeps its colour.
        if (environment.get(env::tableRowSelected) && environment.get(env::tableSelectionEmphasized))
            environment.set(env::foregroundStyle, std::optional<ShapeStyle>(ShapeStyle(Color::white)));
        if (context) {
            for (std::size_t i = 0; i < context->columns.size(); ++i) {
                const TableColumnSpec &column = context->columns[i];
                const bool fits = column.cell && column.rowType && *column.rowType == *m_type;
                cells.push_back({fits ? column.cell(m_value.get()) : EmptyView(), ViewID{i}, -1});
            }
        }
        node.updateChildList(cells, environment);
    }
    Size sizeThatFits(Node &node, const ProposedSize &proposal) const override
    {
        const TableColumnLayout columns = layoutOf(node, proposal.width);
        double height = tableMetrics::rowHeight;
        for (std::size_t i = 0; i < node.children().size() && i < columns.widths.size(); ++i)
            height = std::max(height, node.child(i)->sizeThatFits(cellProposal(columns, i)).height());
        const double width = columns.widths.empty() ? 0 : columns.x.back() + columns.widths.back() + margin(node);
        return Size(proposal.width.value_or(width), proposal.height.value_or(height));
    }
    void placeChildren(Node &node, const Size &size, const ProposedSize &proposal) const override
    {
        const TableColumnLayout columns = layoutOf(node, proposal.width);
        for (std::size_t i = 0; i < node.children().size(); ++i) {
            Node &cell = *node.child(i);
            if (i >= columns.widths.size()) {
                cell.place(Point(0, 0), ProposedSize::zero());
                continue;
            }
            const ProposedSize p = cellProposal(columns, i);
            const Size s = cell.sizeThatFits(p);
            cell.place(Point(columns.x[i] + tableMetrics::cellInset, (size.height() - s.height()) / 2), p);
        }
    }

private:
    static double margin(const Node &node)
    {
        const auto &context = node.environment().get(env::tableContext);
        return context ? context->margin : 0;
    }
    static TableColumnLayout layoutOf(const Node &node, std::optional<double> width)
    {
        const auto &context = node.environment().get(env::tableContext);
        if (!context)
            return {};
        return TableColumnLayout::of(context->columns, width.value_or(0), context->margin);
    }
    static ProposedSize cellProposal(const TableColumnLayout &columns, std::size_t i)
    {
        return ProposedSize{std::max(0.0, columns.widths[i] - 2 * tableMetrics::cellInset), tableMetrics::rowHeight};
    }

    std::shared_ptr<const void> m_value;
    const std::type_info *m_type;
    TagValue m_tag;
    bool (*m_equals)(const void *, const void *);
};

} // namespace

View makeTableRow(std::shared_ptr<const void> value, const std::type_info &type, TagValue tag, bool (*equals)(const void *, const void *))
{
    return View(std::make_shared<TableRowImpl>(std::move(value), type, std::move(tag), equals));
}

const TagValue *tableRowTag(const View &row)
{
    const ViewImpl *impl = row.impl().get();
    while (auto modifier = dynamic_cast<const ModifierImpl *>(impl))
        impl = modifier->content().impl().get();
    auto tableRow = dynamic_cast<const TableRowImpl *>(impl);
    return tableRow ? &tableRow->tag() : nullptr;
}

} // namespace sui
