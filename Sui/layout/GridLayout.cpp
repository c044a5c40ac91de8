#include "Sui/layout/LayoutSupport.h"

#include <algorithm>

namespace sui {

namespace {

constexpr double defaultGridSpacing = 8;

struct GridPlan {
    std::vector<std::vector<std::size_t>> rows; // subview indices per row; a row of one -1 subview spans
    std::vector<bool> spanning;
    std::vector<double> columnWidths, rowHeights;
    std::vector<Size> sizes;
    Size size;
    double hSpacing = 0, vSpacing = 0;
};

// Rows are the members of one GridRow (a subview outside any row is a row of its own spanning every
// column). Each column is as wide as its widest cell, each row as tall as its tallest cell.
GridPlan planGrid(const GridLayout::Options &o, const LayoutSubviews &subviews)
{
    GridPlan plan;
    plan.hSpacing = o.horizontalSpacing.value_or(defaultGridSpacing);
    plan.vSpacing = o.verticalSpacing.value_or(defaultGridSpacing);
    int currentRow = -2;
    for (std::size_t i = 0; i < subviews.size(); ++i) {
        const int row = subviews[i].gridRow();
        if (row == -1 || row != currentRow) {
            plan.rows.emplace_back();
            plan.spanning.push_back(row == -1);
        }
        plan.rows.back().push_back(i);
        currentRow = row;
    }
    std::size_t columns = 0;
    for (std::size_t r = 0; r < plan.rows.size(); ++r)
        if (!plan.spanning[r])
            columns = std::max(columns, plan.rows[r].size());
    plan.columnWidths.assign(columns, 0);
    plan.sizes.resize(subviews.size());
    double spanWidth = 0;
    for (std::size_t r = 0; r < plan.rows.size(); ++r) {
        double height = 0;
        for (std::size_t c = 0; c < plan.rows[r].size(); ++c) {
            const std::size_t i = plan.rows[r][c];
            plan.sizes[i] = subviews[i].sizeThatFits(ProposedSize::unspecified());
            height = std::max(height, plan.sizes[i].height());
            if (plan.spanning[r])
                spanWidth = std::max(spanWidth, plan.sizes[i].width());
            else
                plan.columnWidths[c] = std::max(plan.columnWidths[c], plan.sizes[i].width());
        }
        plan.rowHeights.push_back(height);
    }
    double width = 0;
    for (double w : plan.columnWidths)
        width += w;
    if (columns > 1)
        width += plan.hSpacing * double(columns - 1);
    width = std::max(width, spanWidth);
    double height = 0;
    for (double h : plan.rowHeights)
        height += h;
    if (plan.rowHeights.size() > 1)
        height += plan.vSpacing * double(plan.rowHeights.size() - 1);
    plan.size = Size(width, height);
    return plan;
}

} // namespace

Size GridLayout::sizeThatFits(const ProposedSize &, const LayoutSubviews &subviews, LayoutCache &) const
{
    return planGrid(m_options, subviews).size;
}

void GridLayout::placeSubviews(const Rect &bounds, const ProposedSize &, const LayoutSubviews &subviews,
                               LayoutCache &) const
{
    const GridPlan plan = planGrid(m_options, subviews);
    const Point shift((bounds.width() - plan.size.width()) / 2, (bounds.height() - plan.size.height()) / 2);
    double y = bounds.y() + shift.y();
    for (std::size_t r = 0; r < plan.rows.size(); ++r) {
        double x = bounds.x() + shift.x();
        for (std::size_t c = 0; c < plan.rows[r].size(); ++c) {
            const std::size_t i = plan.rows[r][c];
            const double cellWidth = plan.spanning[r] ? plan.size.width() : plan.columnWidths[c];
            const Size cell(cellWidth, plan.rowHeights[r]);
            Node &node = *subviews[i].node();
            const Point origin = alignedOrigin(node, plan.sizes[i], cell, m_options.alignment);
            node.place(Point(x, y) + origin, ProposedSize::unspecified());
            x += cellWidth + plan.hSpacing;
        }
        y += plan.rowHeights[r] + plan.vSpacing;
    }
}

bool GridLayout::equals(const Layout &other) const
{
    auto o = dynamic_cast<const GridLayout *>(&other);
    return o && o->m_options.alignment == m_options.alignment &&
           o->m_options.horizontalSpacing == m_options.horizontalSpacing &&
           o->m_options.verticalSpacing == m_options.verticalSpacing;
}

} // namespace sui
