#pragma once

#include "Sui/state/State.h"
#include "Sui/views/View.h"

#include <QUrl>

#include <optional>
#include <vector>

namespace vivantry {

// The three pictures the preview steps through, from the documentation resources.
std::vector<QUrl> quickLookImageURLs();

struct SV_QuickLook2 {
    std::vector<QUrl> urls = quickLookImageURLs();
    sui::State<std::optional<QUrl>> url{std::nullopt};
    sui::View body() const;
};

} // namespace vivantry
