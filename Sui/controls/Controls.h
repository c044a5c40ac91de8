#pragma once

#include "Sui/state/State.h"
#include "Sui/views/View.h"
#include "Sui/controls/AnyStyle.h"
#include "Sui/environment/ControlActiveState.h"
#include "Sui/controls/ButtonStyle.h"
#include "Sui/controls/ControlSize.h"
#include "Sui/controls/Form.h"
#include "Sui/focus/KeyboardShortcut.h"
#include "Sui/controls/ToggleStyle.h"

#include <QString>

#include <functional>
#include <vector>

namespace sui {

// A push button; its label is a title or any view, its action runs on a click (or Space while it has the
// keyboard focus, or its keyboard shortcut). Its look comes from the button style in the environment.
View Button(const QString &title, std::function<void()> action);
View Button(const QString &title, ButtonRole role, std::function<void()> action);
View Button(std::function<void()> action, const View &label);
View Button(ButtonRole role, std::function<void()> action, const View &label);

// A control that turns a binding on and off; its look comes from the toggle style in the environment
// (a checkbox by default on macOS).
View Toggle(const QString &title, const Binding<bool> &isOn);
View Toggle(const Binding<bool> &isOn, const View &label);
// A toggle over a collection of bindings (`Toggle(sources: $values, isOn: \.self)`): on when every source is
// on, mixed while they differ; switching it sets every source.
View Toggle(const QString &title, const std::vector<Binding<bool>> &sources);
View Toggle(const std::vector<Binding<bool>> &sources, const View &label);

} // namespace sui
