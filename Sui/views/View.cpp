#include "Sui/views/View.h"

#include "Sui/graph/ViewImpl.h"

namespace sui {

// Each modifier's entry point is defined beside its rule; those of the core's and input's families in
// Sui/views/<area>/: layouts in Sui/views/layout, drawing effects in Sui/views/effects/Effects.cpp, environment,
// animation and event modifiers in Sui/views/graph/Modifiers.cpp.

View::View() = default;
View::View(std::shared_ptr<const ViewImpl> impl) : ViewBase(std::move(impl)) {}

} // namespace sui
