#pragma once

// ColorPicker: a colour well beside its label; clicking the well opens Qt's colour dialog, whose choice is
// written to the binding as it changes.

#include "Sui/views/colors/Color.h"
#include "Sui/state/State.h"
#include "Sui/views/View.h"

namespace sui {

View ColorPicker(const QString &title, const Binding<Color> &selection, bool supportsOpacity = true);
View ColorPicker(const Binding<Color> &selection, bool supportsOpacity, const View &label);
// A picker bound to a platform colour (a CGColor); picks are sRGB colours.
View ColorPicker(const QString &title, const Binding<PlatformColor> &selection, bool supportsOpacity = true);
View ColorPicker(const Binding<PlatformColor> &selection, bool supportsOpacity, const View &label);

} // namespace sui
