#pragma once

#include "MAIN/model/Topic.h"

#include <QString>

class QWidget;

namespace quillmark {

class AlertPresenter;
class BookmarkManager;

// Reorganising the sidebar's Bookmarks outline by dragging rows. The drag carries only a
// marker; the dragged topic itself is remembered in the process (one drag at a time).
// The outline's rows: a folder is a topic of kind bookmark whose code is its id; its
// children are its subfolders, then its bookmarks.
namespace BookmarkDragAndDrop {

// The bundle identifier followed by ".BookmarkDragData".
QString bookmarkDragType();

TopicPtr draggedBookmarkTopic();
void setDraggedBookmarkTopic(const TopicPtr &topic);

// The folder number a topic's code names: the code read as a decimal integer, -1 for an
// empty or non-numeric code.
qint64 folderNumber(const QString &code);

struct DropValidation {
    bool move = false;
    // Where the drop lands when it was moved from the proposed place.
    bool redirected = false;
    TopicPtr item;
    int childIndex = -1;
};

// The answer for a drop proposed into item (none: the top level) at childIndex (-1: onto
// the item itself). A folder dropped among a folder's bookmarks goes after its last
// subfolder, a bookmark dropped among its subfolders before its first bookmark, and
// anything dropped among the rows beneath a bookmark goes to the bookmark's folder.
DropValidation validateDrop(const BookmarkManager &store, const TopicPtr &dragged, const TopicPtr &item, int childIndex);

// Carries the drop out through the store; false when it was refused. A folder name clash
// and a bookmark already in the destination are told to the user as sheets on window.
bool acceptDrop(BookmarkManager &store, AlertPresenter &alerts, const TopicPtr &dragged, const TopicPtr &item, int childIndex,
                QWidget *window);

} // namespace BookmarkDragAndDrop

} // namespace quillmark
