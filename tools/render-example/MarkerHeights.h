#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vivantry {
class CustomMarker;
}

// Sets the heights of the example markers of page sources to what their examples need.
namespace MarkerHeights {

// A rewritten marker gives its example this much more than it needs, half above and half below.
inline constexpr int air = 12;

// The page text with the height of each marker for which height() answers replaced by the answer.
QString withHeights(const QString &page, const std::function<std::optional<int>(const vivantry::CustomMarker &)> &height);

// Measures every marker of the pages under folder and prints one line per marker that does not fit; with
// write, gives each such marker of an example that does not fill any height the height it needs (plus air)
// and writes the pages back. Lines about examples cut at the sides, that fill any height and are cut, or
// that are cut at the height they need, go to problems: a height cannot mend them. Returns how many
// markers were measured.
int fitFolder(const QString &folder, bool write, QStringList *changed, QStringList *problems);

} // namespace MarkerHeights
