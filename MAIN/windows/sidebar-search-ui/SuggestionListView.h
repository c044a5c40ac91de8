#pragma once

#include "MAIN/stores/sidebar-search/SuggestionListModel.h"

#include <QListView>

#include <optional>

namespace trestle {
class DarkModeState;
}

namespace quillmark {

class SuggestionRowDelegate;
class UserDefaults;

// The scrolling list of a suggestion list. It never takes the keyboard focus (the search
// field keeps it); the pointer highlights the row under it, and the list's owner decides
// what a click and the keys do. Only the rows in view are drawn.
class SuggestionListView : public QListView {
    Q_OBJECT

public:
    // settings: where the rows' "zoom" is read; darkMode: the appearance they are drawn for. Not owned.
    SuggestionListView(const UserDefaults &settings, const trestle::DarkModeState &darkMode, QWidget *parent = nullptr);

    SuggestionListModel *suggestionModel() const { return m_model; }
    SuggestionRowDelegate *rowDelegate() const { return m_delegate; }
    int rowCount() const { return m_model->rowCount(); }
    int rowHeight() const;
    // The height that shows every row.
    int contentHeight() const { return rowCount() * rowHeight(); }

    std::optional<int> highlightedRow() const;
    TopicPtr highlightedTopic() const;
    // Highlights the row (none: no row), optionally scrolling it into view.
    void highlightRow(std::optional<int> row, bool scrollIntoView = false);
    // The same for the row the pointer moved to.
    void highlightRowUnderPointer(std::optional<int> row);
    // Takes the highlight away when the pointer put it there: a pointer that leaves the list because
    // the list shrank or moved away under it leaves the row the layout or the keys highlighted.
    void pointerWentAway();
    // The row under a point of the viewport, none outside the rows; y may lie above the
    // viewport (the list's top margin), where it still gives the first row.
    std::optional<int> rowAtViewportY(double y) const;
    // Scrolls so that the row's top is the top of the visible area.
    void scrollRowToTop(int row);

signals:
    // The pointer moved the highlight (to a row, or off the rows).
    void highlightMovedByPointer();
    void pointerLeft();
    // A button went up over the viewport, at that height in viewport coordinates.
    void released(double viewportY);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    SuggestionListModel *m_model;
    SuggestionRowDelegate *m_delegate;
    bool m_highlightedByPointer = false;
};

} // namespace quillmark
