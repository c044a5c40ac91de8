#pragma once

// The shape styles that stand for a role (foreground levels, background, separator, selection, tint,
// placeholder), the materials, and how the environment resolves them.

#include "Sui/environment/Environment.h"

#include <vector>

class QBrush;

namespace sui {

// The label colours of macOS the foreground levels stand for (labelColor, secondaryLabelColor,
// tertiaryLabelColor, quaternaryLabelColor: level 0 to 3), and the accent colour the tint stands for
// (controlAccentColor with the blue accent): Color::primary, Color::secondary and Color::accentColor.
const ColorValue &labelColor(int level);
const ColorValue &controlAccentColor();

// HierarchicalShapeStyle: the levels of the current foreground style.
struct HierarchicalShapeStyle {
    static const ShapeStyle primary, secondary, tertiary, quaternary;
};

inline ShapeStyle ForegroundStyle() { return ShapeStyle::foreground(); }
inline ShapeStyle BackgroundStyle() { return ShapeStyle::background(); }
inline ShapeStyle SeparatorShapeStyle() { return ShapeStyle::separator(); }
inline ShapeStyle SelectionShapeStyle() { return ShapeStyle::selection(); }
inline ShapeStyle TintShapeStyle() { return ShapeStyle::tint(); }
inline ShapeStyle PlaceholderTextShapeStyle() { return ShapeStyle::placeholder(); }
// ImagePaint(image:sourceRect:scale:).
inline ShapeStyle ImagePaint(const QImage &image, const Rect &sourceRect = Rect(0, 0, 1, 1), double scale = 1)
{
    return ShapeStyle::image(image, sourceRect, scale);
}

struct Material {
    static const ShapeStyle ultraThin, thin, regular, thick, ultraThick, bar;
};

// How a material draws in an appearance: the blur of what lies behind (standard deviation, points) and the
// tint laid over it.
struct MaterialAppearance {
    double blurRadius = 0;
    QColor tint;
};
MaterialAppearance materialAppearance(MaterialKind kind, ColorScheme scheme);

namespace env {
// The styles of foregroundStyle(_:_:) and foregroundStyle(_:_:_:), primary first; empty after the one-style form.
inline const EnvironmentKey<std::vector<ShapeStyle>> foregroundStyles{"foregroundStyles", {}};
// backgroundStyle(_:); none means the system's (the window background).
inline const EnvironmentKey<std::optional<ShapeStyle>> backgroundStyle{"backgroundStyle", std::nullopt};
// tint(_:); none means the accent colour.
inline const EnvironmentKey<std::optional<ShapeStyle>> tint{"tint", std::nullopt};
} // namespace env

// What `style` draws under `environment`: roles become the colour, gradient or material they stand for;
// the style's own opacity, blend mode and shadows are kept.
ShapeStyle resolvedShapeStyle(const ShapeStyle &style, const EnvironmentValues &environment);
// A brush for `style` resolved under `environment`, laid out in `rect`.
QBrush shapeStyleBrush(const ShapeStyle &style, const Rect &rect, const EnvironmentValues &environment);

} // namespace sui
