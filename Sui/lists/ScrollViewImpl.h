#pragma once

#include "Sui/lists/ScrollView.h"
#include "Sui/animation/Animation.h"
#include "Sui/graph/ViewImpl.h"

#include <limits>
#include <memory>
#include <optional>

namespace sui {

class Node;
class RenderContext;

// The scroll position of a scrolling container, kept in its node. `alive` lets the wheel handlers the
// graph keeps until the next drawing notice that the node went.
struct ScrollPosition {
    Point offset{0, 0};
    Size viewport{0, 0};
    Size content{0, 0};
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    // The overlay indicators' fading: the offset last drawn, the clock time it last moved at, and whether a
    // drawing to fade them further is already asked for.
    std::optional<Point> drawnOffset;
    double movedAt = -std::numeric_limits<double>::infinity();
    bool redrawAsked = false;
    // A scroll to a view under an animation: the offset it set out from, its animation and when it began.
    // `offset` is where it goes; what is drawn is on its way there until the animation ends.
    struct Motion {
        Point from;
        Animation animation;
        double start = 0;
    };
    std::optional<Motion> motion;
    bool motionFrameAsked = false;
    // The knob held: where the pointer took it, along its axis, and the offset then.
    struct KnobDrag {
        double from = 0;
        Point offset;
    };
    std::optional<KnobDrag> knobDrag;
    // The track beside a knob held: the axis, the side of the knob it was pressed on (-1 before, 1 after),
    // where the pointer is along the axis, and when it was pressed and how many pages have repeated since.
    struct TrackPress {
        Axis axis = Axis::vertical;
        int toward = 0;
        double pointer = 0;
        double pressedAt = 0;
        int repeats = 0;
    };
    std::optional<TrackPress> trackPress;
    ScrollPosition() = default;
    ScrollPosition(const ScrollPosition &) = delete;
    ScrollPosition &operator=(const ScrollPosition &) = delete;
    ~ScrollPosition() { *alive = false; }
    // The offset kept within the content, along the axes that scroll.
    void clamp(const AxisSet &axes);
    // Moves by a wheel's delta (positive: towards the start); true when it moved.
    bool scrollBy(const Point &delta, const AxisSet &axes);
    // The offset drawn at clock time `now`.
    Point presented(double now) const;
    // Ends a motion where it stands at `now` (the wheel takes over), or forgets one that has ended.
    void settle(double now, bool stop);
};

// Scroll views and lists register their viewport for the wheel, cut the taps of their content to it and
// draw their overlay scroll indicators (dark knobs in the light appearance, light ones in the dark), as
// macOS shows them: while the content moves, fading out after a second of stillness.
// A knob that shows can be dragged, over the press the view itself tracks.
void drawScrollIndicators(Node &node, RenderContext &context, ScrollPosition &position, const AxisSet &axes);
// The wheel moves `position` along `axes` while the content's isScrollEnabled is true.
void registerViewport(Node &node, RenderContext &context, ScrollPosition &position, const Size &viewport, std::size_t firstTapTarget,
                      const AxisSet &axes);

// Moves the nearest scroll view or list above `target` (a view in its content) so that the target shows,
// its anchor point on the same point of the viewport when one is given.
bool scrollToShow(Node &target, std::optional<UnitPoint> anchor);

} // namespace sui
