#pragma once

#include "Sui/layout/Alignment.h"
#include "Sui/state/State.h"
#include "Sui/views/View.h"

#include <array>

namespace vivantry {

struct SV_ZStack {
    using V = sui::VerticalAlignment;
    using H = sui::HorizontalAlignment;
    // Row: pip index; column: die value (0 to 5 for the faces one to six).
    std::array<std::array<V, 6>, 6> vAlignsDot = {{
        {V::center, V::top, V::top, V::top, V::top, V::top},
        {V::center, V::top, V::top, V::top, V::top, V::center},
        {V::center, V::top, V::center, V::bottom, V::bottom, V::bottom},
        {V::center, V::bottom, V::center, V::bottom, V::bottom, V::top},
        {V::center, V::bottom, V::bottom, V::top, V::center, V::center},
        {V::center, V::bottom, V::bottom, V::bottom, V::bottom, V::bottom},
    }};
    std::array<std::array<H, 6>, 6> hAlignsDot = {{
        {H::center, H::leading, H::leading, H::leading, H::leading, H::leading},
        {H::center, H::leading, H::leading, H::trailing, H::trailing, H::leading},
        {H::center, H::leading, H::center, H::leading, H::leading, H::leading},
        {H::center, H::trailing, H::center, H::trailing, H::trailing, H::trailing},
        {H::center, H::trailing, H::trailing, H::leading, H::center, H::trailing},
        {H::center, H::trailing, H::trailing, H::trailing, H::trailing, H::trailing},
    }};
    sui::State<int> dice{1};
    sui::State<bool> turn{false};
    sui::View body() const;

private:
    sui::View pip(int i) const;
    void throwDie() const;
};

} // namespace vivantry
