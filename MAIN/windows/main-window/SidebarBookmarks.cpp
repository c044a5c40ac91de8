#include "MAIN/windows/main-window/SidebarBookmarks.h"

#include "MAIN/windows/main-window/SidebarOutlineView.h"

namespace quillmark {

QStringList SidebarBookmarks::affectedFolderIds(const Notification &) const { return {}; }

std::optional<int> SidebarBookmarks::folderToRename(const Notification &) const { return std::nullopt; }

void SidebarBookmarks::editBookmarkName(MainViewController *, const QModelIndex &) {}

void SidebarBookmarks::refreshBookmarkIndicators(MainViewController *) {}

TopicOutlineModel *SidebarBookmarks::makeBookmarkModel(TopicOutlineModel::ChildrenSource, MainViewController *) { return nullptr; }

void SidebarBookmarks::setUpSidebar(MainViewController *) {}

void SidebarBookmarks::updateFlags(SidebarOutlineView *outline, bool) { outline->viewport()->update(); }

} // namespace quillmark
