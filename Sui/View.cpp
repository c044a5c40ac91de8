#include "Sui/View.h"

#include "Sui/Shape.h"
#include "Sui/graph/Modifiers.h"
#include "Sui/graph/ViewImpl.h"

namespace sui {

namespace {
// The padding that padding() adds on macOS when no length is given.
constexpr double defaultPadding = 16;

// Rotation, scale and affine effects turn the drawing about an anchor without changing layout.
QTransform aboutAnchor(const Size &size, UnitPoint anchor, const QTransform &t)
{
    const Point a = anchor.in(size);
    return QTransform::fromTranslate(-a.x(), -a.y()) * t * QTransform::fromTranslate(a.x(), a.y());
}
} // namespace

View::View() : m_impl(make::empty().impl()) {}
View::View(std::shared_ptr<const ViewImpl> impl) : m_impl(std::move(impl)) {}

View View::padding() const { return padding(EdgeSet::all(), std::nullopt); }
View View::padding(double length) const { return padding(EdgeSet::all(), length); }

View View::padding(EdgeSet edges, std::optional<double> length) const
{
    const double l = length.value_or(defaultPadding);
    EdgeInsets insets;
    insets.top = edges.contains(Edge::top) ? l : 0;
    insets.leading = edges.contains(Edge::leading) ? l : 0;
    insets.bottom = edges.contains(Edge::bottom) ? l : 0;
    insets.trailing = edges.contains(Edge::trailing) ? l : 0;
    return make::padding(*this, insets);
}

View View::padding(const EdgeInsets &insets) const { return make::padding(*this, insets); }
View View::frame(const FrameOptions &options) const { return make::frame(*this, options); }
View View::frame(const FlexFrameOptions &options) const { return make::flexFrame(*this, options); }
View View::fixedSize() const { return make::fixedSize(*this, true, true); }
View View::fixedSize(bool horizontal, bool vertical) const { return make::fixedSize(*this, horizontal, vertical); }
View View::layoutPriority(double priority) const { return make::layoutPriority(*this, priority); }
View View::offset(double x, double y) const { return make::offset(*this, Size(x, y)); }
View View::offset(const Size &offset) const { return make::offset(*this, offset); }
View View::position(double x, double y) const { return make::position(*this, Point(x, y)); }

View View::alignmentGuide(const HorizontalAlignment &guide, std::function<double(const ViewDimensions &)> value) const
{
    return make::alignmentGuide(*this, guide.key(), std::move(value));
}

View View::alignmentGuide(const VerticalAlignment &guide, std::function<double(const ViewDimensions &)> value) const
{
    return make::alignmentGuide(*this, guide.key(), std::move(value));
}

View View::overlay(const View &content, Alignment alignment) const
{
    return make::overlay(*this, content, alignment, false);
}

View View::background(const View &content, Alignment alignment) const
{
    return make::overlay(*this, content, alignment, true);
}

View View::aspectRatio(std::optional<double> ratio, ContentMode mode) const
{
    return make::aspectRatio(*this, ratio, mode);
}
View View::scaledToFit() const { return aspectRatio(std::nullopt, ContentMode::fit); }
View View::scaledToFill() const { return aspectRatio(std::nullopt, ContentMode::fill); }

View View::foregroundColor(const ColorValue &color) const
{
    return environment(env::foregroundStyle, std::optional<ShapeStyle>(ShapeStyle(color)), "foregroundColor");
}

View View::foregroundStyle(const ShapeStyle &style) const
{
    return environment(env::foregroundStyle, std::optional<ShapeStyle>(style), "foregroundStyle");
}

View View::border(const ShapeStyle &style, double width) const { return make::border(*this, style, width); }
View View::shadow(const ShadowOptions &options) const { return make::shadow(*this, options); }
View View::shadow(double radius) const { return shadow(ShadowOptions{.radius = radius}); }
View View::opacity(double value) const { return make::opacity(*this, value); }
View View::blendMode(BlendMode mode) const { return make::blendMode(*this, mode); }

View View::rotationEffect(Angle angle, UnitPoint anchor) const
{
    return make::renderEffect(
        *this,
        [anchor](const Size &size, const std::vector<double> &v) {
            return aboutAnchor(size, anchor, rotationTransform(v[0]));
        },
        {angle.radians}, "rotationEffect");
}

View View::scaleEffect(double scale, UnitPoint anchor) const { return scaleEffect(scale, scale, anchor); }

View View::scaleEffect(double x, double y, UnitPoint anchor) const
{
    return make::renderEffect(
        *this,
        [anchor](const Size &size, const std::vector<double> &v) {
            return aboutAnchor(size, anchor, scaleTransform(v[0], v[1]));
        },
        {x, y}, "scaleEffect");
}

View View::transformEffect(const AffineTransform &t) const
{
    return make::renderEffect(
        *this,
        [](const Size &, const std::vector<double> &v) { return QTransform(v[0], v[1], v[2], v[3], v[4], v[5]); },
        {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()}, "transformEffect");
}

View View::clipped() const { return make::clipped(*this); }
View View::zIndex(double value) const { return make::zIndex(*this, value); }
View View::hidden() const { return make::hidden(*this); }

View View::font(const Font &font) const { return environment(env::font, font, "font"); }
View View::bold(bool active) const { return environment(env::bold, active, "bold"); }
View View::italic(bool active) const { return environment(env::italic, active, "italic"); }
View View::multilineTextAlignment(TextAlignment alignment) const
{
    return environment(env::multilineTextAlignment, alignment, "multilineTextAlignment");
}
View View::imageScale(ImageScale scale) const { return environment(env::imageScale, scale, "imageScale"); }
View View::disabled(bool disabled) const { return environment(env::isEnabled, !disabled, "disabled"); }
View View::colorScheme(ColorScheme scheme) const { return environment(env::colorScheme, scheme, "colorScheme"); }

View View::animation(std::optional<Animation> animation) const { return make::animation(*this, animation); }

View View::transaction(std::function<void(Transaction &)> transform) const
{
    return make::transaction(*this, std::move(transform));
}

View View::onTapGesture(std::function<void()> action) const { return make::onTap(*this, 1, std::move(action)); }
View View::onTapGesture(int count, std::function<void()> action) const
{
    return make::onTap(*this, count, std::move(action));
}
View View::onAppear(std::function<void()> action) const { return make::onAppear(*this, std::move(action), true); }
View View::onDisappear(std::function<void()> action) const
{
    return make::onAppear(*this, std::move(action), false);
}

View View::environmentEntry(std::function<void(EnvironmentValues &)> write, std::shared_ptr<const void> identity,
                            std::function<bool(const void *, const void *)> equals, const char *name) const
{
    return make::environment(*this, std::move(write), std::move(identity), std::move(equals), name);
}

View View::animationOnChange(std::optional<Animation> animation, std::shared_ptr<const void> value,
                             bool (*equals)(const void *, const void *)) const
{
    return make::animationOnChange(*this, animation, std::move(value), equals);
}

View View::layoutValueEntry(const void *key, std::shared_ptr<const void> value) const
{
    return make::layoutValue(*this, key, std::move(value));
}

View View::idHash(ViewID id) const { return make::explicitId(*this, id); }

} // namespace sui
