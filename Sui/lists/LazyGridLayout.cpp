#include "Sui/lists/LazyGridLayout.h"

#include "Sui/views/layout/Containers.h"
#include "Sui/graph/Node.h"
#include "Sui/layout/LayoutSupport.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sui {

namespace {

// SwiftUI's default spacing between a grid's tracks and between its lines, as in its stacks.
constexpr double defaultLazyGridSpacing = 8;
// An adaptive item with a minimum of nothing would fit endless tracks; no screen shows more than this.
constexpr int maximumAdaptiveTracks = 1000;

double length(double value) { return std::isfinite(value) && value > 0 ? value : 0; }

struct ItemBounds {
    double minimum = 0, maximum = 0;
};

ItemBounds boundsOf(const GridItem &size)
{
    const double minimum = length(size.minimum);
    const double maximum = std::isnan(size.maximum) ? minimum : std::max(minimum, std::max(0.0, size.maximum));
    return {minimum, maximum};
}

// How many tracks of at least the minimum an adaptive item fits in `share`, and how long each is.
std::pair<int, double> adaptiveTracks(const ItemBounds &bounds, double spacing, double share)
{
    int count = 1;
    if (bounds.minimum + spacing > 0)
        count = int(std::clamp(std::floor((share + spacing) / (bounds.minimum + spacing)), 1.0, double(maximumAdaptiveTracks)));
    const double each = std::min(bounds.maximum, std::max(bounds.minimum, (share - spacing * (count - 1)) / count));
    return {count, each};
}

double axisOf(const Size &size, Axis axis) { return axis == Axis::horizontal ? size.width() : size.height(); }
Axis across(Axis axis) { return axis == Axis::vertical ? Axis::horizontal : Axis::vertical; }

ProposedSize cellProposal(Axis axis, double track)
{
    return axis == Axis::vertical ? ProposedSize{track, std::nullopt} : ProposedSize{std::nullopt, track};
}

struct GridLines {
    std::vector<GridTrack> tracks;
    std::vector<double> lines; // length of each line along the grid's axis
    double across = 0, along = 0;
    double spacing = 0;
};

GridLines planLines(const LazyGridLayout::Options &o, const ProposedSize &proposal, const LayoutSubviews &subviews)
{
    GridLines plan;
    plan.tracks = resolveGridTracks(o.items, proposal.along(across(o.axis)));
    plan.spacing = o.spacing && std::isfinite(*o.spacing) ? *o.spacing : defaultLazyGridSpacing;
    for (std::size_t t = 0; t < plan.tracks.size(); ++t)
        plan.across += plan.tracks[t].length + (t + 1 < plan.tracks.size() ? plan.tracks[t].spacing : 0);
    const std::size_t perLine = plan.tracks.size();
    if (perLine == 0)
        return plan;
    for (std::size_t first = 0; first < subviews.size(); first += perLine) {
        double line = 0;
        for (std::size_t i = first; i < std::min(subviews.size(), first + perLine); ++i)
            line = std::max(line, axisOf(subviews[i].sizeThatFits(cellProposal(o.axis, plan.tracks[i - first].length)), o.axis));
        plan.lines.push_back(line);
    }
    plan.along = std::accumulate(plan.lines.begin(), plan.lines.end(), 0.0) +
                 (plan.lines.empty() ? 0 : plan.spacing * double(plan.lines.size() - 1));
    return plan;
}

} // namespace

std::vector<GridTrack> resolveGridTracks(const std::vector<GridItem> &items, std::optional<double> available)
{
    struct Share {
        std::size_t item;
        double flexibility;
    };
    std::vector<double> lengths(items.size(), 0);
    std::vector<double> spacings(items.size(), 0);
    std::vector<Share> shares;
    double remaining = available && std::isfinite(*available) ? std::max(0.0, *available) : 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const double s = items[i].spacing.value_or(defaultLazyGridSpacing);
        spacings[i] = std::isfinite(s) ? s : 0;
        if (i + 1 < items.size())
            remaining -= spacings[i];
        const ItemBounds bounds = boundsOf(items[i]);
        if (items[i].kind == GridItem::Kind::fixed) {
            lengths[i] = bounds.minimum;
            remaining -= bounds.minimum;
        } else {
            shares.push_back({i, bounds.maximum - bounds.minimum});
        }
    }
    std::stable_sort(shares.begin(), shares.end(), [](const Share &a, const Share &b) { return a.flexibility < b.flexibility; });

    std::vector<std::pair<int, double>> adaptive(items.size(), {1, 0});
    for (std::size_t n = 0; n < shares.size(); ++n) {
        const std::size_t i = shares[n].item;
        const ItemBounds bounds = boundsOf(items[i]);
        const double share = available ? std::max(0.0, remaining / double(shares.size() - n)) : bounds.minimum;
        if (items[i].kind == GridItem::Kind::adaptive) {
            adaptive[i] = adaptiveTracks(bounds, spacings[i], share);
            lengths[i] = adaptive[i].first * adaptive[i].second + spacings[i] * (adaptive[i].first - 1);
        } else {
            lengths[i] = std::clamp(share, bounds.minimum, bounds.maximum);
        }
        remaining -= lengths[i];
    }

    std::vector<GridTrack> tracks;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Alignment alignment = items[i].alignment.value_or(Alignment::center);
        if (items[i].kind == GridItem::Kind::adaptive) {
            for (int k = 0; k < adaptive[i].first; ++k)
                tracks.push_back({adaptive[i].second, spacings[i], alignment});
        } else {
            tracks.push_back({lengths[i], spacings[i], alignment});
        }
    }
    return tracks;
}

Size LazyGridLayout::sizeThatFits(const ProposedSize &proposal, const LayoutSubviews &subviews, LayoutCache &) const
{
    const GridLines plan = planLines(m_options, proposal, subviews);
    return m_options.axis == Axis::vertical ? Size(plan.across, plan.along) : Size(plan.along, plan.across);
}

void LazyGridLayout::placeSubviews(const Rect &bounds, const ProposedSize &proposal, const LayoutSubviews &subviews, LayoutCache &) const
{
    const GridLines plan = planLines(m_options, proposal, subviews);
    const std::size_t perLine = plan.tracks.size();
    if (perLine == 0)
        return;
    const bool vertical = m_options.axis == Axis::vertical;
    // The tracks stand in the grid's bounds by the grid's alignment.
    const Size content = vertical ? Size(plan.across, plan.along) : Size(plan.along, plan.across);
    const ViewDimensions box(bounds.size()), tracksBox(content);
    const double start = vertical ? box[m_options.alignment.horizontal] - tracksBox[m_options.alignment.horizontal]
                                  : box[m_options.alignment.vertical] - tracksBox[m_options.alignment.vertical];
    double along = 0;
    for (std::size_t line = 0; line < plan.lines.size(); ++line) {
        double acrossAt = start;
        for (std::size_t t = 0; t < perLine; ++t) {
            const std::size_t index = line * perLine + t;
            if (index >= subviews.size())
                break;
            const GridTrack &track = plan.tracks[t];
            const ProposedSize p = cellProposal(m_options.axis, track.length);
            Node &cell = *subviews[index].node();
            const Size area = vertical ? Size(track.length, plan.lines[line]) : Size(plan.lines[line], track.length);
            const Point inArea = alignedOrigin(cell, cell.sizeThatFits(p), area, track.alignment);
            const Point origin = vertical ? Point(acrossAt, along) : Point(along, acrossAt);
            cell.place(bounds.topLeft() + origin + inArea, p);
            acrossAt += track.length + track.spacing;
        }
        along += plan.lines[line] + plan.spacing;
    }
}

bool LazyGridLayout::equals(const Layout &other) const
{
    auto o = dynamic_cast<const LazyGridLayout *>(&other);
    return o && o->m_options.axis == m_options.axis && o->m_options.items == m_options.items &&
           o->m_options.alignment == m_options.alignment && o->m_options.spacing == m_options.spacing;
}

View LazyVGrid(const LazyVGridOptions &o, const ViewList &content)
{
    return make::layoutContainer(std::make_shared<LazyGridLayout>(LazyGridLayout::Options{
                                     Axis::vertical, o.columns, Alignment{o.alignment, VerticalAlignment::center}, o.spacing}),
                                 baseList(content), false);
}

View LazyHGrid(const LazyHGridOptions &o, const ViewList &content)
{
    return make::layoutContainer(std::make_shared<LazyGridLayout>(LazyGridLayout::Options{
                                     Axis::horizontal, o.rows, Alignment{HorizontalAlignment::center, o.alignment}, o.spacing}),
                                 baseList(content), false);
}

} // namespace sui
