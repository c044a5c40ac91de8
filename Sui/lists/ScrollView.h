#pragma once

#include "Sui/environment/Environment.h"
#include "Sui/views/View.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

namespace sui {

// SwiftUI's Axis.Set: the axes a scroll view scrolls along.
struct AxisSet {
    bool horizontal = false;
    bool vertical = false;
    static AxisSet of(std::initializer_list<Axis> axes)
    {
        AxisSet set;
        for (Axis a : axes)
            set.insert(a);
        return set;
    }
    bool contains(Axis axis) const { return axis == Axis::horizontal ? horizontal : vertical; }
    void insert(Axis axis) { (axis == Axis::horizontal ? horizontal : vertical) = true; }
    void remove(Axis axis) { (axis == Axis::horizontal ? horizontal : vertical) = false; }
    bool operator==(const AxisSet &) const = default;
};

namespace env {
// False inside a scroll view that `scrollDisabled(true)` stopped (and below it).
inline const EnvironmentKey<bool> isScrollEnabled{"isScrollEnabled", true};
} // namespace env

struct ScrollViewOptions {
    AxisSet axes = AxisSet{.horizontal = false, .vertical = true};
    bool showsIndicators = true;
};

// A scrollable view of its content, proposed no length along the scroll axes; across the others the scroll
// view is as long as its content. Several views stand in a VStack whatever the axes. The pointer's wheel scrolls the innermost
// scroll view under it that can still move that way; what it cannot take goes on to the page.
View ScrollView(const ViewList &content);
View ScrollView(const ScrollViewOptions &options, const ViewList &content);

// Scrolls the scroll views inside a ScrollViewReader to the view with an explicit `.id`.
class ScrollViewProxy {
public:
    struct Target;
    ScrollViewProxy() = default;
    explicit ScrollViewProxy(std::shared_ptr<Target> target) : m_target(std::move(target)) {}
    // Brings the view with `.id(id)` into view: with an anchor, that point of the view lines up with the
    // same point of the scroll view; without, the least scrolling that shows it.
    template <typename ID>
    void scrollTo(const ID &id, std::optional<UnitPoint> anchor = std::nullopt) const
    {
        scrollToId(ViewID::of(id), anchor);
    }
    void scrollToId(ViewID id, std::optional<UnitPoint> anchor) const;

private:
    std::shared_ptr<Target> m_target;
};

View ScrollViewReader(std::function<View(const ScrollViewProxy &)> content);

} // namespace sui
