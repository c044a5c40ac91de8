#pragma once

#include "MAIN/model/Topic.h"
#include "MAIN/stores/sidebar-search/BookmarkFolder.h"

#include <QIcon>

#include <functional>

class QMenu;
class QWidget;

namespace quillmark {

class BookmarkManager;

// The bookmark folder menu of a topic, which a card's context menu and the table of contents'
// context menu both offer. Its icons are drawn for the appearance dark tells.
namespace BookmarkFolderMenu {

// The folders beneath folder as nested menus for topic: each folder a submenu that starts
// with the folder itself (ticked when it holds the topic's full code; choosing it adds or
// removes the bookmark), then its subfolders, then "New Bookmark Folder..." for that level.
// Top-level folders show their colour.
QMenu *buildBookmarksMenu(const BookmarkFolderPtr &folder, const TopicPtr &topic, const BookmarkManager &store, bool dark,
                          const std::function<void(const TopicPtr &, qint64 folderId)> &toggle,
                          const std::function<void(qint64 parentFolderId, const TopicPtr &)> &newFolder, QWidget *parent = nullptr);

// The bookmark indicator in a folder colour.
QIcon colorIcon(BookmarkFolder::Color color, bool dark);

} // namespace BookmarkFolderMenu

} // namespace quillmark
