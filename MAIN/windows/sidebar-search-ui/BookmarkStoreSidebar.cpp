#include "MAIN/windows/sidebar-search-ui/BookmarkStoreSidebar.h"

#include "MAIN/canvas/CanvasVC.h"
#include "MAIN/model/BookmarkTree.h"
#include "MAIN/model/TocStorage.h"
#include "MAIN/windows/main-window/MainViewController.h"
#include "MAIN/windows/main-window/SidebarOutlineView.h"
#include "MAIN/services/Notification.h"
#include "MAIN/stores/sidebar-search/BookmarkManager.h"
#include "MAIN/windows/sidebar-search-ui/BookmarkOutlineModel.h"
#include "MAIN/windows/sidebar-search-ui/SidebarExtensions.h"
#include "MAIN/windows/sidebar-search-ui/ToCCellView.h"

namespace quillmark {

TopicList BookmarkStoreSidebar::bookmarkTree() const
{
    const auto &folders = m_stores.bookmarks.rootFolder()->subfolders;
    // Without folders there is nothing to look up, and the index, which the table of contents
    // builds last, is not waited for.
    if (folders.isEmpty())
        return {};
    return bookmarkTopicTree(folders, m_stores.tableOfContents.topicIndex());
}

QStringList BookmarkStoreSidebar::affectedFolderIds(const Notification &change) const
{
    return change.object.canConvert<BookmarkManagerUpdateNotificationAction>()
               ? change.object.value<BookmarkManagerUpdateNotificationAction>().affectedFolderIds()
               : QStringList();
}

std::optional<int> BookmarkStoreSidebar::folderToRename(const Notification &change) const
{
    if (!change.object.canConvert<BookmarkManagerUpdateNotificationAction>())
        return std::nullopt;
    const std::optional<qint64> id = change.object.value<BookmarkManagerUpdateNotificationAction>().folderAwaitingName();
    return id ? std::optional<int>(int(*id)) : std::nullopt;
}

void BookmarkStoreSidebar::editBookmarkName(MainViewController *controller, const QModelIndex &row)
{
    SidebarExtensions::editBookmarkName(controller, row);
}

void BookmarkStoreSidebar::refreshBookmarkIndicators(MainViewController *controller)
{
    controller->canvasViewController()->cardSettings().refreshCards();
}

TopicOutlineModel *BookmarkStoreSidebar::makeBookmarkModel(TopicOutlineModel::ChildrenSource children, MainViewController *controller)
{
    return new BookmarkOutlineModel(std::move(children), m_stores.bookmarks, m_stores.alerts, controller, controller);
}

void BookmarkStoreSidebar::setUpSidebar(MainViewController *controller) { SidebarExtensions::setUpSidebar(controller); }

void BookmarkStoreSidebar::updateFlags(SidebarOutlineView *outline, bool animated)
{
    if (auto *cells = qobject_cast<ToCCellView *>(outline->itemDelegate()))
        cells->updateFlags(animated);
}

} // namespace quillmark
