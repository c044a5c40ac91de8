#pragma once

#include "Vivantry/runtime/SUITextView.h"

#include "Sui/views/View.h"

#include <functional>
#include <optional>

namespace vivantry {

// The page of an example with editable code that lays out its own views: the snippet across the
// top, the example's views below it in a column and a spacer closing the column, all on the
// "code-background" colour.
struct SnippetColumn {
    SUITextView snippet;
    // The views below the snippet, given the width of the page.
    std::function<sui::ViewList(double width)> content;
    double snippetBottomPadding = 0;
    // The column's frame, if it has one.
    std::optional<sui::FlexFrameOptions> frame = {};

    sui::View body() const;
};

} // namespace vivantry
