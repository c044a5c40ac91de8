#pragma once

#include "Sui/graph/ViewBase.h"
#include "Sui/layout/Alignment.h"
#include "Sui/preferences/PreferenceKey.h"

#include <functional>

namespace sui::make {

// The content reporting what `writer` makes for `key`, given what the content reports when `readsContent`
// (preference, transformPreference, anchorPreference); a fixed value lets two writers compare equal.
ViewBase writePreference(const ViewBase &content, const PreferenceKeyType &key, detail::PreferenceWriter writer, bool readsContent,
                         PreferenceValue fixedValue);
// The content with a view made from what it reports for `key` over or behind it (overlayPreferenceValue,
// backgroundPreferenceValue).
ViewBase readPreference(const ViewBase &content, const PreferenceKeyType &key, std::function<ViewBase(const PreferenceValue &)> transform,
                        Alignment alignment, bool behind);
// The content, with `action` told each value it reports for `key` that differs from the last (onPreferenceChange).
ViewBase observePreference(const ViewBase &content, const PreferenceKeyType &key, std::function<void(const PreferenceValue &)> action);

} // namespace sui::make
