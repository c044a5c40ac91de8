#pragma once

#include "Sui/views/View.h"

#include <functional>

class QWidget;

namespace sui {

// A view that shows a QWidget. `make` creates it once for the view's place in the graph; `update` runs after
// every evaluation of the view with the widget. The host widget owns and positions it; its size comes from
// the widget's size hint (width) and heightForWidth (height).
struct WidgetRepresentable {
    std::function<QWidget *()> make;
    std::function<void(QWidget *)> update = {};
    // Where the widget's text baselines stand at a height; without it the widget answers none and stands on its
    // bottom edge, as a view without text does.
    std::function<double(const QWidget &, double height)> textBaseline = {};
};
View WidgetView(const WidgetRepresentable &representable);

// The baseline of one line of text centred in a widget of the height, in the widget's font (a line edit, a
// spin box or a date edit without a frame).
double centredLineBaseline(const QWidget &widget, double height);

} // namespace sui
