#pragma once

#include "Sui/views/View.h"

namespace sui {

// The standard rename button: "Rename" with a pencil, running the rename action in its environment
// (`renameAction`); disabled where none is set.
View RenameButton();

} // namespace sui
