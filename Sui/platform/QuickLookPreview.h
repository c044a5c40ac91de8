#pragma once

#include "Sui/state/State.h"
#include "Sui/views/View.h"

#include <QUrl>

#include <optional>
#include <vector>

namespace sui::platform {

// content.quickLookPreview($url, in: items): while `url` holds an item, a preview window shows it, with
// buttons that step through `items` (writing the shown item back into `url`). Closing the window sets `url`
// to none.
View quickLookPreview(const View &content, const Binding<std::optional<QUrl>> &url, std::vector<QUrl> items);

} // namespace sui::platform
