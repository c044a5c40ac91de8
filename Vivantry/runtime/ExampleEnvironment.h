#pragma once

#include "Sui/environment/Environment.h"
#include "Sui/environment/OpenURLAction.h"

namespace vivantry {

// Gives the environment's link action, which examples set.
void setOpenURL(sui::EnvironmentValues &environment, const sui::OpenURLAction &action);

} // namespace vivantry
