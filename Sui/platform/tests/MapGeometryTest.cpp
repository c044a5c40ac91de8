// The map's projection against figures of the framework's world of 2^28 map points.
#include "Sui/platform/MapGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace sui::platform;

TEST(MapGeometry, ProjectsCoordinatesOntoTheWorldSquare)
{
    struct Case {
        Coordinate coordinate;
        MapPoint point;
    };
    const Case cases[] = {
        {{0, 0}, {mapWorldSize / 2, mapWorldSize / 2}},
        {{0, -180}, {0, mapWorldSize / 2}},
        {{mapMaximumLatitude, 180}, {mapWorldSize, 0}},
        {{-mapMaximumLatitude, 0}, {mapWorldSize / 2, mapWorldSize}},
        // Beyond the square the latitude is clamped instead of running off to infinity.
        {{90, 0}, {mapWorldSize / 2, 0}},
        {{-90, 0}, {mapWorldSize / 2, mapWorldSize}},
        {{37.343705, -122.0225905}, {43231089.880087, 104161518.315120}},
    };
    for (const Case &c : cases) {
        const MapPoint p = mapPointForCoordinate(c.coordinate);
        EXPECT_NEAR(p.x, c.point.x, 1e-5) << c.coordinate.latitude << "," << c.coordinate.longitude;
        EXPECT_NEAR(p.y, c.point.y, 1e-5) << c.coordinate.latitude << "," << c.coordinate.longitude;
    }
    const Coordinate back = coordinateForMapPoint(mapPointForCoordinate({37.333705, -122.0105905}));
    EXPECT_NEAR(back.latitude, 37.333705, 1e-9);
    EXPECT_NEAR(back.longitude, -122.0105905, 1e-9);
}

TEST(MapGeometry, RegionsAndRectanglesConvertBothWays)
{
    const CoordinateRegion region{{37.333705, -122.0105905}, {0.02, 0.02}};
    const MapRect rect = mapRectForRegion(region);
    EXPECT_NEAR(rect.size.width, 0.02 / 360 * mapWorldSize, 1e-6);
    EXPECT_GT(rect.size.height, rect.size.width); // Mercator stretches latitudes away from the equator
    const CoordinateRegion back = regionForMapRect(rect);
    EXPECT_NEAR(back.center.latitude, region.center.latitude, 1e-6);
    EXPECT_NEAR(back.center.longitude, region.center.longitude, 1e-9);
    EXPECT_NEAR(back.span.latitudeDelta, 0.02, 1e-6);
    EXPECT_NEAR(back.span.longitudeDelta, 0.02, 1e-9);
}

TEST(MapGeometry, UnshowableRectanglesAreMadeShowable)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const MapRect fallback{{100, 100}, {50, 50}};
    struct Case {
        MapRect in;
        MapRect out;
    };
    const Case cases[] = {
        {{{nan, 0}, {10, 10}}, fallback},
        {{{0, 0}, {INFINITY, 10}}, fallback},
        {{{1000, 1000}, {0, 0}}, {{1000 - minimumMapRectSize / 2, 1000 - minimumMapRectSize / 2}, {16, 16}}},
        {{{1000, 1000}, {-100, 100}}, {{900, 1000}, {100, 100}}}, // a negative width reaches left
        {{{-500, mapWorldSize}, {1000, 1000}}, {{0, mapWorldSize - 1000}, {1000, 1000}}},
        {{{5, 5}, {4 * mapWorldSize, 10}}, {{0, 2}, {mapWorldSize, 16}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sanitizedMapRect(c.in, fallback), c.out) << c.in.origin.x << " " << c.in.size.width;
}

TEST(MapGeometry, PanAndZoomFollowTheMouse)
{
    const MapRect visible{{1000000, 2000000}, {18000, 18000}};
    // Dragging the content 50 points right and 25 down in a 500-point view shows what lay left and above.
    EXPECT_EQ(pannedMapRect(visible, 50, 25, 500, 500), (MapRect{{998200, 1999100}, {18000, 18000}}));
    // A zoom keeps the map point under the mouse where it is.
    const MapRect zoomed = zoomedMapRect(visible, 100, 400, 2, 500, 500);
    EXPECT_EQ(zoomed.size, (MapSize{9000, 9000}));
    EXPECT_DOUBLE_EQ(zoomed.origin.x + 100.0 / 500 * zoomed.size.width, visible.origin.x + 100.0 / 500 * 18000);
    EXPECT_DOUBLE_EQ(zoomed.origin.y + 400.0 / 500 * zoomed.size.height, visible.origin.y + 400.0 / 500 * 18000);
    // Zooming stops at the whole world and at the smallest rectangle, keeping the aspect ratio.
    const MapRect world = zoomedMapRect(visible, 250, 250, 1e-9, 500, 250);
    EXPECT_EQ(world.size.width, mapWorldSize);
    const MapRect closest = zoomedMapRect({{0, 0}, {64, 32}}, 0, 0, 1e9, 500, 250);
    EXPECT_EQ(closest.size, (MapSize{32, 16}));
    // A view with no size or a factor that is not a number changes nothing.
    EXPECT_EQ(pannedMapRect(visible, 10, 10, 0, 500), visible);
    EXPECT_EQ(zoomedMapRect(visible, 10, 10, std::nan(""), 500, 500), visible);
    EXPECT_EQ(fittingAspect(visible, 2.0).size, (MapSize{36000, 18000}));
}
