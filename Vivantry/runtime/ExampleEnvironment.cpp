#include "Vivantry/runtime/ExampleEnvironment.h"

namespace vivantry {

void setOpenURL(sui::EnvironmentValues &environment, const sui::OpenURLAction &action) { environment.set(sui::env::openURL, action); }

} // namespace vivantry
