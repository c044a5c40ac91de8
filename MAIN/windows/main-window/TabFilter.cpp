#include "MAIN/windows/main-window/TabFilter.h"

#include "MAIN/model/FilterManager.h"
#include "MAIN/model/TocStorage.h"
#include "MAIN/model/TopicTree.h"
#include "MAIN/windows/main-window/FilterMenu.h"
#include "MAIN/windows/main-window/MainViewController.h"
#include "MAIN/windows/main-window/MainWindowController.h"
#include "MAIN/windows/main-window/SidebarBookmarks.h"
#include "MAIN/windows/main-window/SidebarController.h"
#include "MAIN/windows/main-window/SidebarTopicTrees.h"

#include <optional>

namespace quillmark {

void TabFilter::setFilterToolbarItem(QToolButton *item)
{
    m_filterToolbarItem = item;
    FilterMenu::install(&m_tab);
}

TopicFilterPtr TabFilter::filter() const
{
    const TabContentsPtr entry = m_tab.history().currentIfAny();
    return entry && entry->filterId ? m_tab.stores().filters.filterWithId(*entry->filterId) : nullptr;
}

void TabFilter::updateFilterToolbarItem()
{
    if (!m_filterToolbarItem)
        return;
    QString title = tr("No Filters");
    bool active = false;
    if (const TopicFilterPtr current = filter()) {
        title = current->name();
        active = true;
    }
    m_filterToolbarItem->setText(title);
    m_filterToolbarItem->setProperty("filterActive", active);
    if (MainWindowController *window = m_tab.windowController())
        window->filterToolbarItemChanged(active);
}

void TabFilter::rebuildSidebarTopics()
{
    std::optional<TopicList> bookmarkTree;
    if (SidebarBookmarks *bookmarks = m_tab.bookmarks())
        bookmarkTree = deepCopyTopics(bookmarks->bookmarkTree());
    m_tab.sidebar()->rebuildTrees(m_tab.stores().tableOfContents.allTopics(), std::move(bookmarkTree), filter());
}

void TabFilter::apply(bool reloadPage)
{
    const TabContentsPtr entry = m_tab.history().current();
    const TopicPtr requested = entry->requestedTopic() ? entry->requestedTopic()->copy() : nullptr;
    rebuildSidebarTopics();
    if (!reloadPage)
        return;
    if (requested) {
        SidebarController *sidebar = m_tab.sidebar();
        const TopicList &tree = requested->type() == TopicType::bookmark ? sidebar->bookmarkTreeTopics() : sidebar->tocTreeTopics();
        if (const TopicPtr found = findTopicByFullcode(requested->fullcode(), tree)) {
            m_tab.loadTopic(LoadSource::filterChange, found, true);
            return;
        }
    }
    m_tab.loadTopic(LoadSource::filterChange, nothingSelectedTopic(), false);
}

} // namespace quillmark
