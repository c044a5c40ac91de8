#pragma once

#include <QWidget>

class QStackedWidget;

namespace trestle {
class DarkModeState;
}

namespace quillmark {

class MainSplitView;
class Settings;
class TreeSegmentedControl;

// The sidebar pane of a tab, the left side of its split view: the segmented control over the
// two outlines (0 the table of contents, 1 the bookmarks) and the outline it shows. Dragging the
// divider down to the smallest width hides the pane; shown again, it is as wide as it was when it
// went. Whether it shows is kept in "SidebarHidden".
class SidebarPane : public QWidget {
    Q_OBJECT

public:
    // splitView: the split view the pane is the left side of; settings: where "SidebarHidden" is kept.
    SidebarPane(MainSplitView *splitView, const trestle::DarkModeState &darkMode, Settings &settings);

    TreeSegmentedControl *sidebarSegment() const { return m_sidebarSegment; }
    QStackedWidget *sidebarTabView() const { return m_sidebarTabView; }
    // The smallest width of the pane; at or below it the pane hides.
    int sidebarWidthConstraint() const { return m_sidebarMinimumWidth; }

    void sidebarSegmentAction(int index);
    void sidebarTopics();
    void sidebarBookmarks();
    // The menu commands: the outline shown, with the keyboard focus in it.
    void showTableOfContents();
    void showBookmarks();
    // The outline shown; none while the pane is hidden.
    QWidget *shownSidebarTree() const;
    void sidebarToggle();
    void setSidebarVisible(bool show);
    void showSidebar(int tab);
    bool isSidebarHidden() const { return isHidden(); }
    void splitViewDidResizeSubviews();

private:
    MainSplitView *const m_splitView;
    Settings &m_settings;
    TreeSegmentedControl *m_sidebarSegment = nullptr;
    QStackedWidget *m_sidebarTabView = nullptr;
    int m_sidebarMinimumWidth = 150;
};

} // namespace quillmark
