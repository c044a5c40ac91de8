#include "Vivantry/runtime/ExampleEnvironment.h"

namespace vivantry {

QTimeZone timeZone(const sui::EnvironmentValues &environment) { return environment.get(sui::env::timeZone); }

double displayScale(const sui::EnvironmentValues &environment) { return environment.get(sui::env::displayScale); }

sui::UndoManager *undoManager(const sui::EnvironmentValues &environment) { return environment.get(sui::env::undoManager); }

sui::Calendar calendar(const sui::EnvironmentValues &environment) { return environment.get(sui::env::calendar); }

QLocale locale(const sui::EnvironmentValues &environment) { return environment.get(sui::env::locale); }

sui::OpenURLAction openURL(const sui::EnvironmentValues &environment) { return environment.get(sui::env::openURL); }

void setOpenURL(sui::EnvironmentValues &environment, const sui::OpenURLAction &action) { environment.set(sui::env::openURL, action); }

} // namespace vivantry
