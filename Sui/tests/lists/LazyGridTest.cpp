// Lazy grids: how grid items share the width or height, and where the cells go.
#include "Sui/tests/SuiTestSupport.h"

#include "Sui/lists/LazyGridLayout.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace sui;
using suitest::Harness;

namespace {

std::vector<double> lengths(const std::vector<GridTrack> &tracks)
{
    std::vector<double> out;
    for (const GridTrack &t : tracks)
        out.push_back(t.length);
    return out;
}

} // namespace

// Fixed items keep their length; flexible items share what is left within their bounds; an adaptive item
// fits as many tracks of its minimum as its share holds (floor((share + spacing) / (minimum + spacing)))
// and shares it among them up to its maximum.
TEST(LazyGrid, TracksFromGridItems)
{
    const auto fixed = [](double v) { return GridItem::fixed(v, 10); };
    struct Case {
        const char *what;
        std::vector<GridItem> items;
        std::optional<double> available;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {"fixed, adaptive 20...100, fixed in 340",
         {fixed(50), GridItem::adaptive(20, 100, 10), fixed(100)},
         340.0,
         {50, 20, 20, 20, 20, 20, 20, 100}},
        {"adaptive tracks stop at their maximum", {GridItem::adaptive(40, 45, 10)}, 130.0, {45, 45}},
        {"fixed, flexible 20...100, fixed in 290", {fixed(50), GridItem::flexible(20, 100, 10), fixed(100)}, 290.0, {50, 100, 100}},
        {"a flexible item takes its minimum when nothing is left", {fixed(300), GridItem::flexible(20, 100, 10)}, 200.0, {300, 20}},
        {"two flexible items share evenly with the default spacing", {GridItem{}, GridItem{}}, 208.0, {100, 100}},
        {"the least flexible item goes first", {GridItem::flexible(10, 40), GridItem{}}, 208.0, {40, 160}},
        {"nothing offered: each item at its minimum",
         {fixed(50), GridItem::adaptive(20, 100), GridItem::flexible(30)},
         std::nullopt,
         {50, 20, 30}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(lengths(resolveGridTracks(c.items, c.available)), c.expected) << c.what;
}

// Whatever the sliders say, tracks stay finite and not negative, and an adaptive item never fits more
// tracks than a screen could show.
TEST(LazyGrid, ExtremeItemsGiveSaneTracks)
{
    const double nan = std::nan("");
    const std::vector<std::vector<GridItem>> cases = {
        {GridItem::adaptive(0, 0, 0)},
        {GridItem::adaptive(nan, nan, nan)},
        {GridItem::fixed(-50), GridItem::flexible(100, 20)},
        {GridItem::adaptive(-5, infinity, -10)},
    };
    for (const auto &items : cases) {
        for (std::optional<double> available : {std::optional<double>(0.0), std::optional<double>(1e9), std::optional<double>()}) {
            const auto tracks = resolveGridTracks(items, available);
            EXPECT_LE(tracks.size(), 1000u);
            for (const GridTrack &t : tracks)
                EXPECT_TRUE(std::isfinite(t.length) && t.length >= 0 && std::isfinite(t.spacing));
        }
    }
}

// Cells fill the columns row by row, each row as high as its highest cell, rows 8 apart; a cell is
// offered its column's width and is centred in its cell unless its item aligns it. A LazyHGrid is the
// same turned: cells fill the rows column by column.
TEST(LazyGrid, CellsFillTracksLineByLine)
{
    const std::vector<GridItem> items = {GridItem::fixed(50, 10), GridItem::fixed(30, 10, Alignment::topLeading)};
    ViewList cells;
    for (double extent : {20.0, 40.0, 10.0})
        cells.push_back(Rectangle().frame({.width = extent, .height = extent}));
    {
        Harness h(LazyVGrid({.columns = items}, cells));
        const Rect grid = h.frameInRoot("LazyVGrid");
        EXPECT_EQ(grid.size(), Size(90, 40 + 8 + 10));
        EXPECT_EQ(h.frameInRoot("frame", 0).topLeft() - grid.topLeft(), Point(15, 10));
        EXPECT_EQ(h.frameInRoot("frame", 1).topLeft() - grid.topLeft(), Point(60, 0));
        EXPECT_EQ(h.frameInRoot("frame", 2).topLeft() - grid.topLeft(), Point(20, 48));
    }
    {
        Harness h(LazyHGrid({.rows = items, .spacing = 4}, cells));
        const Rect grid = h.frameInRoot("LazyHGrid");
        EXPECT_EQ(grid.size(), Size(40 + 4 + 10, 90));
        EXPECT_EQ(h.frameInRoot("frame", 1).topLeft() - grid.topLeft(), Point(0, 60));
        EXPECT_EQ(h.frameInRoot("frame", 2).topLeft() - grid.topLeft(), Point(44, 20));
    }
}

// Tiles framed only in height take the column's width: the playground's 340-point grid of a fixed 50, an
// adaptive 20...100 and a fixed 100 column, 10 apart, has eight columns.
TEST(LazyGrid, TilesTakeTheirColumnsWidth)
{
    ViewList tiles;
    for (int i = 0; i < 16; ++i)
        tiles.push_back(RoundedRectangle(5).fill(Color::green).frame({.height = 30}));
    Harness h(LazyVGrid({.columns = {GridItem::fixed(50, 10), GridItem::adaptive(20, 100, 10), GridItem::fixed(100, 10)}}, tiles)
                  .frame({.width = 340}),
              Size(400, 300));
    const Rect grid = h.frameInRoot("LazyVGrid");
    EXPECT_EQ(grid.size(), Size(340, 30 + 8 + 30));
    // Frame 0 is the grid's own; tile n is frame n + 1.
    EXPECT_EQ(h.frameInRoot("frame", 2).size(), Size(20, 30));
    EXPECT_EQ(h.frameInRoot("frame", 8).topLeft() - grid.topLeft(), Point(240, 0));
    EXPECT_EQ(h.frameInRoot("frame", 9).topLeft() - grid.topLeft(), Point(0, 38));
}
