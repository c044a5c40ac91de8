#pragma once

#include "Sui/environment/Font.h"

#include <QString>

#include <memory>

namespace sui {
struct PlatformServices;
}

namespace vivantry {

// The platform services the examples run with unless their host gives others: the base map
// (exampleBaseMapPath), the named images and the named colours of the program's resources
// (its asset catalogue) and its font substitution table (exampleFontFamilies); every other
// service is the desktop's.
std::shared_ptr<const sui::PlatformServices> exampleServices();
// The program's font substitution table as a family resolver: the Mac's families ("Menlo",
// "Helvetica", "Arial Rounded MT Bold") mapped to the installed faces standing in for them.
// The same one every time.
sui::FontFamilies exampleFontFamilies();
// The file of the base map the examples' maps draw, in the program's resources.
QString exampleBaseMapPath();

} // namespace vivantry
