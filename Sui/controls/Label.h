#pragma once

#include "Sui/views/View.h"
#include "Sui/controls/LabelStyle.h"

#include <QString>

namespace sui {

struct LabelOptions {
    QString systemImage = {};
    QString image = {};
};

// A title with its icon, drawn by the label style in the environment (the icon before the title unless
// a style says otherwise): Label("Cut", {.systemImage = "scissors.circle"}). The icon is the system
// symbol or the named image.
View Label(const QString &title, const LabelOptions &options);
View Label(const View &title, const View &icon);
// The standard label of a style's configuration, for a style that decorates it: `Label(configuration)`.
View Label(const LabelStyleConfiguration &configuration);

} // namespace sui
