#pragma once

#include "MAIN/model/Topic.h"

#include <QList>
#include <QString>

#include <optional>

namespace quillmark {

// The rows of a suggestion list, both the main window's and the menu-bar popover's: every
// topic whose name contains the search text (ignoring case) together with the topics
// above it that lead to it, depth first in the order of the tree, each level indented
// further. An empty text lists the whole tree.
struct SuggestionRow {
    TopicPtr topic;
    int level = 0;
};
using SuggestionRows = QList<SuggestionRow>;

// The same topics as searchTopics gives at every level, found in one pass over the tree.
SuggestionRows suggestionRows(const QString &filterText, const TopicList &topics);

// Sizes of a suggestion row, in points, from the settings value "zoom" (0 when unset, which
// counts as 1.2).
namespace SuggestionGeometry {

inline constexpr double cornerRadius = 10; // of the main window's list
inline constexpr double maximumWindowHeight = 800;
inline constexpr double indentationPerLevel = 20;
inline constexpr double rowWidth = 400;

double zoomFactor(double zoom);
double rowHeight(double zoom);
double badgeSize(double zoom);
double separation(double zoom);

// The main window's list: rows start one corner radius below the window's top and end
// one above its bottom; the window grows with them up to maximumWindowHeight.
double windowHeight(int rowCount, double rowHeight);

// The row at y, measured from the top of the first row with the scroll offset added,
// truncated toward zero: the margin just above the first row still gives row 0. The
// result may lie outside the rows.
int rowIndexAt(double y, double rowHeight);
// The same, none outside the rows.
std::optional<int> rowAt(double y, double rowHeight, int rowCount);

} // namespace SuggestionGeometry

// Moving the highlighted row with the keyboard. Each gives the row to highlight, or none
// when nothing changes.
namespace SuggestionNavigation {

// Up: the row above; nothing on the first row; the last row when none is highlighted.
std::optional<int> moveUp(std::optional<int> selected, int rowCount);
// Down: the row below; nothing on the last row; the first row when none is highlighted.
std::optional<int> moveDown(std::optional<int> selected, int rowCount);
std::optional<int> first(int rowCount);
std::optional<int> last(int rowCount);
// Page up: the first row whose top lies at or below one visible height above the visible
// top (but not above 0). Page down: the last row whose top lies above the visible bottom.
// The list then scrolls that row's top to the top of the visible area.
std::optional<int> pageUp(double visibleTop, double visibleHeight, double rowHeight, int rowCount);
std::optional<int> pageDown(double visibleTop, double visibleHeight, double rowHeight, int rowCount);

} // namespace SuggestionNavigation

} // namespace quillmark
