#pragma once

#include "Sui/state/State.h"
#include "Sui/views/View.h"
#include "Sui/platform/PhotosPickerItem.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace sui::platform {

// The photos picker: a button that opens a file chooser showing images only (or asks the choosePhotos of the
// environment's platform services). Choosing writes the chosen files into the selection binding; cancelling
// leaves it as it was.
enum class PhotosPickerSelectionBehavior { defaultBehavior, ordered };

View PhotosPicker(const QString &title, const Binding<std::optional<PhotosPickerItem>> &selection);
View PhotosPicker(const Binding<std::optional<PhotosPickerItem>> &selection, const View &label);
// Several photos, at most `maxSelectionCount` (0: no limit), in the order chosen.
View PhotosPicker(const QString &title, const Binding<std::vector<PhotosPickerItem>> &selection, int maxSelectionCount,
                  PhotosPickerSelectionBehavior selectionBehavior);

} // namespace sui::platform
