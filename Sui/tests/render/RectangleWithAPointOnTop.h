#pragma once

#include "Sui/views/shapes/Shape.h"

namespace sui {

// A rectangle's outline with a point added halfway along its top edge: the same shape, which the renderer does
// not take for a rectangle, so comparing the two checks what it draws for rectangles alone.
struct RectangleWithAPointOnTop {
    Path path(const Rect &r) const
    {
        Path p;
        p.addLines({r.topLeft(), Point(r.center().x(), r.top()), r.topRight(), r.bottomRight(), r.bottomLeft()});
        p.closeSubpath();
        return p;
    }
    bool operator==(const RectangleWithAPointOnTop &) const = default;
};

} // namespace sui
