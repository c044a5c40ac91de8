#pragma once

#include "Sui/views/View.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/gestures/InputTargets.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>

#include <functional>
#include <optional>
#include <vector>

namespace sui {

class Node;
class RenderContext;

// Pieces the slider, stepper and picker share: their optional label views and the macOS look of their
// bezels, drawn as paths so that every effect of a view applies to them.
namespace controlparts {

bool isEmptyView(const View &view);
// The views that were given (empty ones left out), in order.
std::vector<View> givenViews(std::initializer_list<View> views);

// A rounded bezel with a hairline border and a soft shadow below (pop-up buttons, steppers, segments), in
// ControlColors' bezel colours.
void drawBezel(RenderContext &context, const QRectF &rect, double radius, ColorScheme scheme, bool pressed);
// The system accent colour (controlAccentColor) for the scheme.
QColor accent(ColorScheme scheme);
// The colour of text and glyphs on a bezel.
QColor glyph(ColorScheme scheme);
// The tint in force as a colour at `rect` (a gradient gives its colour there), or none.
std::optional<QColor> tint(const EnvironmentValues &environment, const QRectF &rect);
// Renders the node's children (a control's labels), faded as AppKit fades a disabled control's title while
// the environment disables the control.
void renderLabels(Node &node, RenderContext &context);
// A two-sided chevron path: `up` points up, centred at `centre`, `width` wide.
QPainterPath chevron(const QPointF &centre, double width, bool up);
// Makes `rect` (in the control's coordinates) a target that follows the pointer from press to release;
// `track` gets the points in the control's coordinates. Disabled controls take no input.
// With `onKey` the control takes the keyboard focus (Tab), shows the focus ring around `rect` while it
// has it, and gets the keys it is sent then (true when it took the key); `action` runs on Space.
void addTracker(Node &node, RenderContext &context, const QRectF &rect, std::function<void(PointerPhase, const QPointF &)> track,
                std::function<bool(int key, Qt::KeyboardModifiers)> onKey = {}, std::function<void()> action = {});
// Where the control part of a labelled control begins, for the Form's column of controls: after the label
// and its spacing (at 0 when the label takes no room).
std::optional<double> controlColumn(double labelWidth, double spacing);
// Left to right: each view's width at its ideal size with `spacing` between them.
double rowWidth(const std::vector<Size> &sizes, double spacing);

} // namespace controlparts
} // namespace sui
