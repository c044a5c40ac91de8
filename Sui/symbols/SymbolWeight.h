#pragma once

#include "Sui/environment/Environment.h"

namespace sui {

// How heavy a symbol's lines are beside the regular weight's, for the weight the text around it has (the
// font's weight, or the one fontWeight or bold set above it): a symbol is drawn at the weight of its text.
double symbolWeight(const EnvironmentValues &environment);

} // namespace sui
