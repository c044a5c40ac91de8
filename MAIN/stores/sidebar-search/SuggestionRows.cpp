#include "MAIN/stores/sidebar-search/SuggestionRows.h"

#include "MAIN/settings/TextZoom.h"

#include <QStringMatcher>

#include <algorithm>
#include <cmath>

namespace quillmark {

namespace {

// The search text in case folding; longer texts are looked for with a skip table.
class Needle {
public:
    explicit Needle(const QString &text) : m_text(text.toCaseFolded()), m_matcher(m_text) {}
    bool isIn(const QString &folded) const { return m_text.size() < 3 ? folded.contains(m_text) : m_matcher.indexIn(folded) >= 0; }

private:
    QString m_text;
    QStringMatcher m_matcher;
};

// Appends the rows of the topics that match or lead to a match; whether any did.
bool appendRows(SuggestionRows &rows, const Needle &needle, const TopicList &topics, int level)
{
    bool any = false;
    for (const TopicPtr &topic : topics) {
        const qsizetype mark = rows.size();
        rows.append(SuggestionRow{topic, level});
        const bool matches = needle.isIn(topic->foldedName());
        const bool leads = appendRows(rows, needle, topic->subtopics(), level + 1);
        if (matches || leads)
            any = true;
        else
            rows.resize(mark);
    }
    return any;
}

void appendAll(SuggestionRows &rows, const TopicList &topics, int level)
{
    for (const TopicPtr &topic : topics) {
        rows.append(SuggestionRow{topic, level});
        appendAll(rows, topic->subtopics(), level + 1);
    }
}

} // namespace

SuggestionRows suggestionRows(const QString &filterText, const TopicList &topics)
{
    SuggestionRows rows;
    if (filterText.isEmpty())
        appendAll(rows, topics, 0);
    else
        appendRows(rows, Needle(filterText), topics, 0);
    return rows;
}

namespace SuggestionGeometry {

double zoomFactor(double zoom)
{
    // Unset (0) is the rows' own size; a stored factor keeps within the text size's range.
    return zoom == 0 ? 1.2 : TextZoom::clampedLevel(zoom);
}

double rowHeight(double zoom) { return zoomFactor(zoom) * 28; }

double badgeSize(double zoom) { return zoomFactor(zoom) * 16; }

double separation(double zoom) { return zoomFactor(zoom) * 6; }

double windowHeight(int rowCount, double rowHeight) { return std::min(rowCount * rowHeight + 2 * cornerRadius, maximumWindowHeight); }

int rowIndexAt(double y, double rowHeight) { return int(std::trunc(y / rowHeight)); }

std::optional<int> rowAt(double y, double rowHeight, int rowCount)
{
    if (rowCount <= 0)
        return std::nullopt;
    const int index = rowIndexAt(y, rowHeight);
    if (index < 0 || index >= rowCount)
        return std::nullopt;
    return index;
}

} // namespace SuggestionGeometry

namespace SuggestionNavigation {

std::optional<int> moveUp(std::optional<int> selected, int rowCount)
{
    if (rowCount <= 0)
        return std::nullopt;
    if (!selected || *selected < 0 || *selected >= rowCount)
        return rowCount - 1;
    if (*selected == 0)
        return std::nullopt;
    return *selected - 1;
}

std::optional<int> moveDown(std::optional<int> selected, int rowCount)
{
    if (rowCount <= 0)
        return std::nullopt;
    if (!selected || *selected < 0 || *selected >= rowCount)
        return 0;
    if (*selected == rowCount - 1)
        return std::nullopt;
    return *selected + 1;
}

std::optional<int> first(int rowCount) { return rowCount > 0 ? std::optional<int>(0) : std::nullopt; }

std::optional<int> last(int rowCount) { return rowCount > 0 ? std::optional<int>(rowCount - 1) : std::nullopt; }

std::optional<int> pageUp(double visibleTop, double visibleHeight, double rowHeight, int rowCount)
{
    const double threshold = std::max(visibleTop - visibleHeight, 0.0);
    for (int row = 0; row < rowCount; ++row) {
        if (row * rowHeight >= threshold)
            return row;
    }
    return std::nullopt;
}

std::optional<int> pageDown(double visibleTop, double visibleHeight, double rowHeight, int rowCount)
{
    const double bottom = visibleTop + visibleHeight;
    for (int row = rowCount - 1; row >= 0; --row) {
        if (row * rowHeight < bottom)
            return row;
    }
    return std::nullopt;
}

} // namespace SuggestionNavigation

} // namespace quillmark
