#pragma once

#include "MAIN/model/Topic.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLineEdit;
namespace trestle {
class DarkModeState;
}

namespace quillmark {

class SuggestionListView;
class UserDefaults;

// The topic list of the menu-bar popover: the topics matching the popover's search text,
// with the topics that lead to them, as indented rows; at most maximumListHeight high.
// The pointer highlights the row under it; a click opens that row's topic, and so do
// Return and the list's own keys (up, down, first, last, a page up or down).
class TopicTreeViewController : public QWidget {
    Q_OBJECT

public:
    // settings: where the rows' "zoom" is read; darkMode: the appearance they are drawn for. Not owned.
    TopicTreeViewController(const UserDefaults &settings, const trestle::DarkModeState &darkMode, QWidget *parent = nullptr);

    // The topics searched: the whole table of contents, or the popover's filtered copy.
    TopicList tocTreeTopics;
    // The popover's search field height, for the popover's own height.
    int searchFieldHeight = 0;
    // Hands a chosen topic to the popover.
    std::function<void(const TopicPtr &)> openTopic;
    // The greatest height of the list; 700 unless told (the popover knows its screen).
    std::function<int()> maximumListHeight;

    const QString &filterText() const { return m_filterText; }
    const TopicList &suggestions() const { return m_suggestions; }
    SuggestionListView *listView() const { return m_list; }

    // The field's text changed: the list follows on the next turn of the event loop.
    void updateForSearchField(QLineEdit *field);
    // Searches the text before the field's insertion point and lays the list out.
    void refreshSuggestions(QLineEdit *field);
    // Rebuilds the rows from filterText, highlights the first and sizes the list.
    void layoutList();
    int maxListHeight() const;
    int listHeight() const { return m_listHeight; }
    // The height of the popover around the list: the list, the search field and the gaps.
    int popoverHeight() const;

    void moveUp();
    void moveDown();
    void scrollToBeginningOfDocument();
    void scrollToEndOfDocument();
    void scrollPageUp();
    void scrollPageDown();
    // Opens the highlighted row's topic, whether it is selectable or not.
    void confirmSelection();

signals:
    // The list took a new height; the popover resizes around it.
    void listResized();

private:
    void highlight(std::optional<int> row, bool scrollToTop = false);

    SuggestionListView *m_list;
    QString m_filterText;
    TopicList m_suggestions;
    int m_listHeight = 0;
};

} // namespace quillmark
