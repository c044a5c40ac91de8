#pragma once

#include "Sui/views/View.h"
#include "Sui/layout/GeometryProxy.h"

#include <functional>

namespace sui {

View GeometryReader(std::function<View(const GeometryProxy &)> content);

} // namespace sui
