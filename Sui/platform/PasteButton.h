#pragma once

#include "Sui/views/View.h"
#include "Sui/platform/ItemProvider.h"

#include <functional>
#include <optional>
#include <vector>

namespace sui::platform {

// The system's paste button: pressing it hands the clipboard's items that offer one of the supported types
// to the payload action. With a validator, the validator picks one item (or none, and nothing runs).
View PasteButton(const std::vector<UTType> &supportedContentTypes, std::function<void(std::vector<ItemProvider>)> payloadAction);
View PasteButton(const std::vector<UTType> &supportedContentTypes,
                 std::function<std::optional<ItemProvider>(std::vector<ItemProvider>)> validator,
                 std::function<void(ItemProvider)> payloadAction);
View PasteButton(const QStringList &supportedTypes, std::function<void(std::vector<ItemProvider>)> payloadAction);
View PasteButton(const QStringList &supportedTypes, std::function<std::optional<ItemProvider>(std::vector<ItemProvider>)> validator,
                 std::function<void(ItemProvider)> payloadAction);

} // namespace sui::platform
