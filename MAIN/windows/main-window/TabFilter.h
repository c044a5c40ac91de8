#pragma once

#include "MAIN/model/TopicFilter.h"

#include <QCoreApplication>
#include <QPointer>
#include <QToolButton>

namespace quillmark {

class MainViewController;

// The filter of a tab's page as its window shows it: the title of the window's filter
// button, and the sidebar's trees (and on request the page) filtered by it. The filter
// itself is the id the tab's current history entry holds.
class TabFilter {
    Q_DECLARE_TR_FUNCTIONS(TabFilter)

public:
    explicit TabFilter(MainViewController &tab) : m_tab(tab) {}

    QToolButton *filterToolbarItem() const { return m_filterToolbarItem; }
    // Gives the window's filter button to the tab, with the filter menu.
    void setFilterToolbarItem(QToolButton *item);

    // The filter of the tab's page; none without one.
    TopicFilterPtr filter() const;
    // The filter button shows the filter's name, or "No Filters".
    void updateFilterToolbarItem();
    // Rebuilds the sidebar's trees with the filter; with reloadPage, loads the tab's topic
    // again from the filtered trees ("Nothing Selected" when the filter hides it).
    void apply(bool reloadPage);
    void rebuildSidebarTopics();

private:
    MainViewController &m_tab;
    QPointer<QToolButton> m_filterToolbarItem;
};

} // namespace quillmark
