#pragma once

#include "Sui/environment/Calendar.h"
#include "Sui/environment/Environment.h"
#include "Sui/environment/OpenURLAction.h"

#include <QLocale>
#include <QTimeZone>

namespace sui {
class UndoManager;
}

namespace vivantry {

// The environment values that example files read, shared between them: plain reads of the view
// framework's values (and the link action, which examples also set) (a view reads them in its body with
// sui::Environment<T>{sui::env::...}; these serve code that holds the values themselves).
QTimeZone timeZone(const sui::EnvironmentValues &environment);

// Pixels per point of the screen: 1 or 2.
double displayScale(const sui::EnvironmentValues &environment);

// The hosting window's undo manager, or none.
sui::UndoManager *undoManager(const sui::EnvironmentValues &environment);

sui::Calendar calendar(const sui::EnvironmentValues &environment);

QLocale locale(const sui::EnvironmentValues &environment);

sui::OpenURLAction openURL(const sui::EnvironmentValues &environment);
void setOpenURL(sui::EnvironmentValues &environment, const sui::OpenURLAction &action);

} // namespace vivantry
