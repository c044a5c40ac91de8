#include "Sui/colors/ShapeStyles.h"

#include "Sui/views/shapes/Shape.h"

namespace sui {

View DrawingModifiers::foregroundStyle(const ShapeStyle &style) const
{
    // A level is chosen from the styles around the view, so it is resolved where it is set.
    return self().environmentEntry(
        [style](EnvironmentValues &values) {
            values.set(env::foregroundStyle, std::optional<ShapeStyle>(resolvedShapeStyle(style, values)));
            values.set(env::foregroundStyles, std::vector<ShapeStyle>{});
        },
        std::make_shared<ShapeStyle>(style),
        [](const void *a, const void *b) { return *static_cast<const ShapeStyle *>(a) == *static_cast<const ShapeStyle *>(b); },
        "foregroundStyle");
}

View DrawingModifiers::foregroundStyle(const ShapeStyle &primary, const ShapeStyle &secondary) const
{
    return foregroundStyles({primary, secondary});
}

View DrawingModifiers::foregroundStyle(const ShapeStyle &primary, const ShapeStyle &secondary, const ShapeStyle &tertiary) const
{
    return foregroundStyles({primary, secondary, tertiary});
}

View DrawingModifiers::foregroundStyles(const std::vector<ShapeStyle> &styles) const
{
    return self().environmentEntry(
        [styles](EnvironmentValues &values) {
            std::vector<ShapeStyle> resolved;
            for (const ShapeStyle &s : styles)
                resolved.push_back(resolvedShapeStyle(s, values));
            values.set(env::foregroundStyle, std::optional<ShapeStyle>(resolved.front()));
            values.set(env::foregroundStyles, resolved);
        },
        std::make_shared<std::vector<ShapeStyle>>(styles),
        [](const void *a, const void *b) {
            return *static_cast<const std::vector<ShapeStyle> *>(a) == *static_cast<const std::vector<ShapeStyle> *>(b);
        },
        "foregroundStyle");
}

View DrawingModifiers::backgroundStyle(const ShapeStyle &style) const
{
    return self().environment(env::backgroundStyle, std::optional<ShapeStyle>(style), "backgroundStyle");
}

View DrawingModifiers::tint(const ShapeStyle &style) const
{
    return self().environment(env::tint, std::optional<ShapeStyle>(style), "tint");
}

View DrawingModifiers::background(const ShapeStyle &style) const { return background(Rectangle().fill(style)); }

View DrawingModifiers::background(const ShapeStyle &style, const Shape &in) const { return background(in.fill(style)); }

View DrawingModifiers::background(const ShapeStyle &style, const Shape &in, const FillStyle &fillStyle) const
{
    return background(in.fill(style, fillStyle));
}

View DrawingModifiers::overlay(const ShapeStyle &style, const Shape &in) const { return overlay(in.fill(style)); }

View DrawingModifiers::overlay(const ShapeStyle &style, const Shape &in, const FillStyle &fillStyle) const
{
    return overlay(in.fill(style, fillStyle));
}

} // namespace sui
