#pragma once

#include "Sui/views/colors/Color.h"

namespace sui {

// The sidebar's background: grey 236 of 255 in light mode and 40 in dark mode, the look of macOS's sidebar
// material over a window in each appearance (Sui's choice; the material's blur of the desktop behind the
// window is not drawn).
inline const Color sidebarBackground(QColor(236, 236, 236), QColor(40, 40, 40));

} // namespace sui
