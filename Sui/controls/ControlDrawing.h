#pragma once

#include "Sui/colors/ColorValue.h"
#include "Sui/render/DisplayList.h"

#include <QColor>
#include <QRectF>

#include <optional>

namespace sui {

class Node;
class RenderContext;

// One part of a built-in control as it is drawn into the display list, in macOS's shapes and the colours of
// ControlColors: the push button's bezel, the checkbox, the radio button, the switch and the focus ring.
struct ControlDrawing final : DisplayDrawing {
    enum class Part { pushButton, checkbox, radioButton, switchTrack, focusRing };
    Part part = Part::pushButton;
    QRectF rect;
    double radius = 5; // the corners of a push button's bezel or a checkbox's box, or of what a ring goes round
    bool on = false;
    bool mixed = false; // a checkbox or switch over sources that differ
    std::optional<double> slide; // a switch's knob on its way, from off (0) to on (1)
    bool pressed = false;
    bool enabled = true;
    bool isDefault = false; // the button of the default action (drawn in the accent colour)
    std::optional<QColor> tint; // fills an on checkbox, radio button, switch or prominent button in place of the accent colour
    ColorScheme scheme = ColorScheme::light;

    // Where a switch's knob is drawn.
    QRectF switchKnob() const;
    void paint(QPainter &painter) const override;
    std::size_t signature() const override;

    // Records the part in `context` at `rect` (local coordinates).
    static void draw(RenderContext &context, ControlDrawing drawing);
    // The focus ring around `rect` when `node` has the keyboard focus.
    static void drawFocusRing(RenderContext &context, const Node &node, const QRectF &rect);
    // The focus ring around a shape at `rect` whose corners are `cornerRadius` round (a text field's bezel).
    static void drawFocusRing(RenderContext &context, const QRectF &rect, ColorScheme scheme, double cornerRadius);
};

} // namespace sui
