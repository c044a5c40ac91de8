#pragma once

#include "MAIN/model/Topic.h"
#include "MAIN/model/TopicFilter.h"
#include "MAIN/windows/main-window/SidebarOutlineView.h"
#include "MAIN/windows/main-window/TopicOutlineModel.h"

#include <QObject>

#include <functional>
#include <optional>

class QWidget;

namespace quillmark {

// The sidebar's two outlines of one tab, the table of contents and the bookmarks, kept in
// step with the tab: the trees they show (after the tab's filter, bookmark changes merged
// in), the selection following the page, the rows opened down to a shown topic. A row the
// reader selects is reported; what it loads is for the tab to decide.
class SidebarController : public QObject {
    Q_OBJECT

public:
    // The item model of the bookmarks outline over the given children (no factory, or none
    // made: a plain one).
    using BookmarkModelFactory = std::function<TopicOutlineModel *(TopicOutlineModel::ChildrenSource)>;

    // Makes both outlines in outlineParent, the table of contents showing tocTree.
    SidebarController(TopicList tocTree, QWidget *outlineParent, const BookmarkModelFactory &makeBookmarkModel, QObject *parent);

    SidebarOutlineView *tocTreeView() const { return m_tocTreeView; }
    SidebarOutlineView *bookmarkTreeView() const { return m_bookmarkTreeView; }
    TopicOutlineModel *outlineModel(const SidebarOutlineView *outline) const;
    // The trees as the outlines show them (after the tab's filter).
    const TopicList &tocTreeTopics() const { return m_tocTreeTopics; }
    const TopicList &bookmarkTreeTopics() const { return m_bookmarkTreeTopics; }

    // --- the trees --------------------------------------------------------------------------
    // Each keeps the open rows and the selection.
    // Shows a new bookmark tree as it is.
    void showBookmarkTree(TopicList tree);
    // Both trees again from all topics and the bookmark tree (none: the shown one stays),
    // through the filter (none: unfiltered).
    void rebuildTrees(TopicList allTopics, std::optional<TopicList> bookmarkTree, const TopicFilterPtr &filter);
    // A changed bookmark tree, through the filter, merged into the shown one.
    void mergeBookmarkTree(TopicList tree, const TopicFilterPtr &filter);
    // Reads both trees again.
    void reloadOutlines();
    // Brings the flags of both outlines' rows up to the flag settings (without updateFlags:
    // they are redrawn).
    void updateFlags(const std::function<void(SidebarOutlineView *, bool animated)> &updateFlags);

    // --- the selection ----------------------------------------------------------------------
    // Selects the topic in one outline, its parents opened, and clears the other's selection;
    // a topic the outline has no row for and that has no parent leaves both as they are (a
    // filtered tab may show a page built from topics its outline does not hold).
    void selectTopic(const TopicPtr &topic, bool inBookmarks);
    void clearSelections();
    // Selects the topic's row in one outline, its parents opened, scrolled to the middle;
    // false when the outline has no row for it.
    bool reveal(const TopicPtr &topic, bool inBookmarks);
    // Opens the rows above the topic.
    void expandParents(const TopicPtr &topic, SidebarOutlineView *outline);

    // The open rows of the table of contents, by full code.
    QStringList expandedTocFullcodes() const;
    static TopicList flattenTopics(const TopicList &topics);

signals:
    // The reader selected a row (modifiers: those held), or Ctrl-clicked it.
    void topicChosen(SidebarOutlineView *outline, const TopicPtr &topic, Qt::KeyboardModifiers modifiers);

private:
    TopicList outlineChildren(const Topic *item, const SidebarOutlineView *outline) const;
    TopicList expandedTopics(const SidebarOutlineView *outline) const;
    void outlineSelectionChanged(SidebarOutlineView *outline);
    void selectInOutline(SidebarOutlineView *outline, const TopicPtr &topic);
    void clearSelection(SidebarOutlineView *outline);
    // Reads the outline's tree again; rows takes the open rows and the selection from before
    // the tree changed.
    void reloadOutline(SidebarOutlineView *outline, const SidebarOutlineView::RowState &rows);

    TopicList m_tocTreeTopics;
    TopicList m_bookmarkTreeTopics;
    SidebarOutlineView *m_tocTreeView = nullptr;
    SidebarOutlineView *m_bookmarkTreeView = nullptr;
    TopicOutlineModel *m_tocModel = nullptr;
    TopicOutlineModel *m_bookmarkModel = nullptr;
    bool m_selectingProgrammatically = false;
};

} // namespace quillmark
