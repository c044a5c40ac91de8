#pragma once

#include "MAIN/model/Topic.h"
#include "MAIN/stores/sidebar-search/BookmarkFolder.h"

#include <functional>

class QMenu;

namespace quillmark {

class BookmarkManager;

// The sidebar's context menus. Menus are emptied and filled again each time they open, from
// the row under the click. Each item's objectName is the name of its command
// ("renameBookmark:"); what it acts on is bound into its action. Their icons are drawn for the
// appearance dark tells.
namespace BookmarkMenus {

// Expanding and collapsing, which both menus offer.
struct OutlineActions {
    std::function<void(const TopicPtr &)> expandChildren;
    std::function<void(const TopicPtr &)> collapseChildren;
    std::function<void()> expandAll;
    std::function<void()> collapseAll;
};

// --- the table of contents ----------------------------------------------------------------

struct TocActions : OutlineActions {
    std::function<void(const TopicPtr &)> openInNewTab;
    std::function<void(const TopicPtr &, qint64 folderId)> toggleBookmark;
    std::function<void(qint64 parentFolderId, const TopicPtr &)> addToNewBookmarkFolder;
};

// clicked: the row under the click, none below the last row.
void fillTocContextMenu(QMenu *menu, const TopicPtr &clicked, const BookmarkManager &store, bool dark, const TocActions &actions);

// --- the Bookmarks outline ----------------------------------------------------------------

enum class RowKind { emptySpace, topLevelFolder, subfolder, bookmark };
RowKind rowKind(const TopicPtr &clicked);

struct BookmarkActions : OutlineActions {
    std::function<void()> renameBookmark;
    std::function<void(const BookmarkFolderPtr &, BookmarkFolder::Color)> changeColor;
    // none: a new top-level folder
    std::function<void(const BookmarkFolderPtr &)> newBookmarkFolder;
    std::function<void(const BookmarkFolderPtr &)> deleteBookmarkFolder;
    std::function<void(const TopicPtr &)> deleteBookmarks;
};

void fillBookmarksContextMenu(QMenu *menu, const TopicPtr &clicked, const BookmarkManager &store, bool dark,
                              const BookmarkActions &actions);

} // namespace BookmarkMenus

} // namespace quillmark
