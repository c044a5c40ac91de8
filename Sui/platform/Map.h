#pragma once

// A map view bound to the region or rectangle it shows: panning with the mouse and zooming with the wheel
// write the visible region back into the binding, and a new value of the binding moves the map (animated
// when the change is). Annotations are views placed at coordinates over an offline base layer (BaseMap).

#include "Sui/views/colors/Color.h"
#include "Sui/state/State.h"
#include "Sui/views/View.h"
#include "Sui/platform/MapGeometry.h"

#include <utility>
#include <vector>

namespace sui::platform {

enum class MapInteractionModes { none = 0, pan = 1, zoom = 2, all = 3 };

// One annotation: its view, the coordinate it stands at and the unit point of the view put on it.
struct MapAnnotationContent {
    Coordinate coordinate;
    Point anchorPoint{0.5, 0.5};
    View content;
};

// The standard pin, its point on the coordinate.
MapAnnotationContent MapPin(Coordinate coordinate, const ColorValue &tint = Color::red);
MapAnnotationContent MapAnnotation(Coordinate coordinate, Point anchorPoint, const View &content);

using MapAnnotationList = std::vector<std::pair<ViewID, MapAnnotationContent>>;

View Map(const Binding<CoordinateRegion> &coordinateRegion, MapInteractionModes interactionModes = MapInteractionModes::all,
         MapAnnotationList annotations = {});
View Map(const Binding<MapRect> &mapRect, MapInteractionModes interactionModes = MapInteractionModes::all,
         MapAnnotationList annotations = {});

// Map(coordinateRegion:interactionModes:annotationItems:annotationContent:): one annotation per item,
// identified by id(item).
template <typename Bound, typename Data, typename Id, typename Content>
View Map(const Binding<Bound> &bound, MapInteractionModes interactionModes, const Data &annotationItems, Id id, Content annotationContent)
{
    MapAnnotationList annotations;
    for (const auto &item : annotationItems)
        annotations.emplace_back(ViewID::of(id(item)), annotationContent(item));
    return Map(bound, interactionModes, std::move(annotations));
}

} // namespace sui::platform
