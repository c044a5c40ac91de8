#pragma once

#include "Sui/environment/Environment.h"

namespace sui {

// Whether the window of the controls is the key window (`key`), active without being key (`active`) or
// inactive; a HostingView sets it from its window's activation.
enum class ControlActiveState { key, active, inactive };

namespace env {
inline const EnvironmentKey<ControlActiveState> controlActiveState{"controlActiveState", ControlActiveState::key};
} // namespace env

} // namespace sui
