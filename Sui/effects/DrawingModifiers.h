#pragma once

#include "Sui/layout/Alignment.h"
#include "Sui/effects/BlendMode.h"
#include "Sui/colors/ColorValue.h"
#include "Sui/layout/Geometry.h"
#include "Sui/graph/ModifierFamily.h"

#include <optional>
#include <vector>

namespace sui {

class Shape;
struct FillStyle;
struct ProjectionTransform;
struct RedactionReasons;
struct RotationAxis;
struct SymbolVariants;
enum class ImageScale;
enum class SymbolRenderingMode;

struct ShadowOptions {
    ColorValue color = ColorValue(0, 0, 0, 0.33);
    double radius = 0;
    double x = 0;
    double y = 0;
};

// Drawing and effects: colours and shape styles (Sui/views/colors/ShapeStyleModifiers.cpp), layers behind and
// over the view (Sui/views/layout/OverlayLayout.cpp), effects (Effects.cpp, LayerEffects.cpp, DrawingModifiers.cpp
// and ClipShapeEffect.cpp in Sui/views/effects/), 3D and projection (Sui/views/effects/ProjectionEffects.cpp),
// symbols (Sui/symbols/SymbolVariants.cpp) and redaction (Sui/views/effects/Redaction.cpp).
class DrawingModifiers : public ModifierFamily<DrawingModifiers> {
public:
    View foregroundColor(const ColorValue &color) const;
    View foregroundStyle(const ShapeStyle &style) const;
    View foregroundStyle(const ShapeStyle &primary, const ShapeStyle &secondary) const;
    View foregroundStyle(const ShapeStyle &primary, const ShapeStyle &secondary, const ShapeStyle &tertiary) const;
    View foregroundStyles(const std::vector<ShapeStyle> &styles) const;
    View backgroundStyle(const ShapeStyle &style) const;
    View tint(const ShapeStyle &style) const;
    View overlay(const View &content, Alignment alignment = Alignment::center) const;
    View overlay(const ShapeStyle &style, const Shape &in) const;
    View overlay(const ShapeStyle &style, const Shape &in, const FillStyle &fillStyle) const;
    View background(const View &content, Alignment alignment = Alignment::center) const;
    View background(const ShapeStyle &style) const; // background(_:ignoresSafeAreaEdges:)
    View background(const ShapeStyle &style, const Shape &in) const;
    View background(const ShapeStyle &style, const Shape &in, const FillStyle &fillStyle) const;
    // The shape ContainerRelativeShapes inside this view take, laid in its bounds.
    View containerShape(const Shape &shape) const;
    View border(const ShapeStyle &style, double width = 1) const;
    // Flattens the view into one offscreen image before it is drawn (its blend modes mix inside it).
    View drawingGroup(bool opaque = false) const;
    View compositingGroup() const;
    View shadow(const ShadowOptions &options) const;
    View shadow(double radius) const;
    View opacity(double value) const;
    View blendMode(BlendMode mode) const;
    View rotationEffect(Angle angle, UnitPoint anchor = UnitPoint::center) const;
    View scaleEffect(double scale, UnitPoint anchor = UnitPoint::center) const;
    View scaleEffect(double x, double y, UnitPoint anchor = UnitPoint::center) const;
    View transformEffect(const AffineTransform &transform) const;
    View rotation3DEffect(Angle angle, const RotationAxis &axis, UnitPoint anchor = UnitPoint::center, double anchorZ = 0,
                          double perspective = 1) const;
    View projectionEffect(const ProjectionTransform &transform) const;
    View zIndex(double value) const;
    View hidden() const;
    // Drawing clipped to the view's bounds or to a shape in them
    View clipped() const;
    View clipped(bool antialiased) const;
    View clipShape(const Shape &shape) const;
    View clipShape(const Shape &shape, const FillStyle &style) const;
    View mask(const View &mask, Alignment alignment = Alignment::center) const;
    // Colour effects
    View saturation(double amount) const;
    View blur(double radius, bool opaque = false) const;
    View brightness(double amount) const;
    View contrast(double amount) const;
    View colorInvert() const;
    View colorMultiply(const ColorValue &color) const;
    View grayscale(double amount) const;
    View hueRotation(Angle angle) const;
    View luminanceToAlpha() const;
    View accessibilityIgnoresInvertColors(bool active = true) const;
    // Symbols and images
    View symbolVariant(const SymbolVariants &variant) const;
    View symbolRenderingMode(std::optional<SymbolRenderingMode> mode) const;
    View imageScale(ImageScale scale) const;
    // Redaction (Sui/views/effects/Redaction.h)
    View redacted(const RedactionReasons &reasons) const;
    View unredacted() const;
    View privacySensitive(bool sensitive = true) const;
};

} // namespace sui
