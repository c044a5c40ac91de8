#pragma once

#include "MAIN/model/Topic.h"
#include "MAIN/stores/sidebar-search/BookmarkFolder.h"

class QWidget;

namespace quillmark {

class AlertPresenter;
class BookmarkManager;

// What the bookmark commands of the menus do to the bookmark store. Errors are not shown: the
// outlines keep their rows.
namespace BookmarkCommands {

void toggleBookmark(BookmarkManager &store, const TopicPtr &topic, qint64 folderId);
// A new folder for the topic: at the top level when the parent is the root folder.
void addToNewBookmarkFolder(BookmarkManager &store, qint64 parentFolderId, const TopicPtr &topic);
void changeColor(BookmarkManager &store, const BookmarkFolderPtr &folder, BookmarkFolder::Color color);
// Inside folder, or at the top level without one; the new folder's name goes into editing.
void newBookmarkFolder(BookmarkManager &store, const BookmarkFolderPtr &folder);
// An empty folder goes at once; one with contents after "Confirmation Required" (a sheet on window).
void deleteBookmarkFolder(BookmarkManager &store, AlertPresenter &alerts, const BookmarkFolderPtr &folder, QWidget *window);
// From the enclosing folder: an entry's full code; for a page, its own full code and those
// of the entries beneath it.
void deleteBookmarks(BookmarkManager &store, const TopicPtr &topic);

} // namespace BookmarkCommands

} // namespace quillmark
