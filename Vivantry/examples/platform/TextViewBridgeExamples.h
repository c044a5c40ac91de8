#pragma once

#include "Sui/state/State.h"
#include "Sui/views/View.h"

#include <QString>

#include <optional>

namespace vivantry {

// A stretch of text in UTF-16 units, as a text view's selection is given.
struct TextRange {
    int location = 0;
    int length = 0;
    bool operator==(const TextRange &) const = default;
};

// The plain text of the sample string inside the range, or "Nothing Selected" for no range or an empty one.
QString selectionLabel(const std::optional<TextRange> &range);

struct SV_NSViewRepresentable {
    sui::State<std::optional<TextRange>> selectedRange{TextRange{2, 5}};
    sui::View body() const;
};

} // namespace vivantry
