#pragma once

#include "Sui/state/State.h"
#include "Sui/views/View.h"
#include "Sui/platform/MapGeometry.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace vivantry {

// Region and rectangle the map examples start from and go back to.
sui::platform::CoordinateRegion initialMapRegion();
sui::platform::MapRect initialMapRect();

struct SV_Map1 {
    sui::State<sui::platform::CoordinateRegion> region{initialMapRegion()};
    sui::View body() const;
};

struct MapFavoriteData {
    std::int64_t id = 0;
    sui::platform::Coordinate location;
    bool favorite = false;
    QString name;
    bool operator==(const MapFavoriteData &) const = default;
};
std::vector<MapFavoriteData> initialMapAnnotations();

struct SV_Map2 {
    using MyAnnotationData = MapFavoriteData;
    sui::State<sui::platform::CoordinateRegion> region{initialMapRegion()};
    sui::State<std::vector<MyAnnotationData>> annotations{initialMapAnnotations()};
    sui::View body() const;
};

struct SV_Map3 {
    sui::State<sui::platform::MapRect> mapRect{initialMapRect()};
    sui::View body() const;
};

struct SV_Map4 {
    using MyAnnotationData = MapFavoriteData;
    sui::State<sui::platform::MapRect> regionRect{initialMapRect()};
    sui::State<std::vector<MyAnnotationData>> annotations{initialMapAnnotations()};
    sui::View body() const;
};

// "Lat 37.333705, Lon -122.01059"
QString mapRegionLabel(const sui::platform::CoordinateRegion &region);
// A figure of a map rectangle with six decimals: "18000.000000".
QString mapFigure(double value);

} // namespace vivantry
