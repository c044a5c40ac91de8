#pragma once

#include <QString>

#include <memory>

namespace sui {
struct PlatformServices;
}

namespace vivantry {

// Gives the examples the program's font substitution table, through the view framework's hook.
// The application calls it once at launch, before the first card is built; calling it again
// does nothing.
void installExampleResources();

// The platform services the examples run with unless their host gives others: the base map
// (exampleBaseMapPath), the named images and the named colours of the program's resources
// (its asset catalogue); every other service is the desktop's.
std::shared_ptr<const sui::PlatformServices> exampleServices();
// The file of the base map the examples' maps draw, in the program's resources.
QString exampleBaseMapPath();

} // namespace vivantry
