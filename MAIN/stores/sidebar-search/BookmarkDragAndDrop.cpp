#include "MAIN/stores/sidebar-search/BookmarkDragAndDrop.h"

#include "MAIN/model/ApplicationSupport.h"
#include "MAIN/model/BookmarkTree.h"
#include "MAIN/services/Alerts.h"
#include "MAIN/stores/sidebar-search/BookmarkManager.h"

#include <QRegularExpression>
#include <QWidget>

namespace quillmark {

namespace {

TopicPtr &dragged()
{
    static TopicPtr topic;
    return topic;
}

bool isFolder(const TopicPtr &topic) { return topic && topic->type() == TopicType::bookmark; }

BookmarkFolderPtr folderOfTopic(const BookmarkManager &store, const TopicPtr &topic)
{
    return topic ? findFolderById(BookmarkDragAndDrop::folderNumber(topic->code()), store.rootFolders()) : nullptr;
}

// Whether the folder the target topic names lies inside the dragged folder (or is it).
bool landsInsideItself(const BookmarkManager &store, const TopicPtr &draggedTopic, const TopicPtr &target)
{
    if (!draggedTopic || !target)
        return false;
    if (isFolder(target) && draggedTopic->code() == target->code())
        return true;
    const BookmarkFolderPtr draggedFolder = folderOfTopic(store, draggedTopic);
    return draggedFolder && findFolderById(BookmarkDragAndDrop::folderNumber(target->code()), draggedFolder->subfolders);
}

} // namespace

namespace BookmarkDragAndDrop {

QString bookmarkDragType()
{
    static const QString type = bundleIdentifier() + QStringLiteral(".BookmarkDragData");
    return type;
}

TopicPtr draggedBookmarkTopic() { return dragged(); }

void setDraggedBookmarkTopic(const TopicPtr &topic) { dragged() = topic; }

qint64 folderNumber(const QString &code)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    if (!decimal.match(code).hasMatch())
        return -1;
    bool ok = false;
    const qint64 number = code.toLongLong(&ok);
    return ok ? number : -1;
}

DropValidation validateDrop(const BookmarkManager &store, const TopicPtr &draggedTopic, const TopicPtr &item, int childIndex)
{
    DropValidation result;
    result.item = item;
    result.childIndex = childIndex;
    if (!item) {
        result.move = childIndex != -1;
        return result;
    }
    if (childIndex == -1 && !isFolder(item))
        return result; // nothing goes onto a bookmark
    if (landsInsideItself(store, draggedTopic, item))
        return result;
    if (childIndex == -1) {
        result.move = true;
        return result;
    }

    TopicPtr folderTopic = item;
    int index = childIndex;
    if (!isFolder(item)) {
        // Among the rows beneath a bookmark: the drop belongs to the bookmark's folder,
        // right after the bookmark's own row.
        TopicPtr row = item;
        folderTopic = item->parent();
        while (folderTopic && !isFolder(folderTopic)) {
            row = folderTopic;
            folderTopic = folderTopic->parent();
        }
        if (!folderTopic || landsInsideItself(store, draggedTopic, folderTopic))
            return result;
        index = int(folderTopic->subtopics().indexOf(row)) + 1;
        result.redirected = true;
    }

    const BookmarkFolderPtr folder = folderOfTopic(store, folderTopic);
    if (!folder) {
        result.move = !result.redirected;
        return result;
    }
    const int subfolderCount = int(folder->subfolders.size());
    if (isFolder(draggedTopic) ? index > subfolderCount : index < subfolderCount) {
        index = subfolderCount;
        result.redirected = true;
    }
    if (result.redirected) {
        result.item = folderTopic;
        result.childIndex = index;
    }
    result.move = true;
    return result;
}

bool acceptDrop(BookmarkManager &store, AlertPresenter &alerts, const TopicPtr &draggedTopic, const TopicPtr &item, int childIndex,
                QWidget *window)
{
    if (!draggedTopic)
        return false;
    BookmarkFolderPtr target = store.rootFolder();
    if (item) {
        if (BookmarkFolderPtr found = findFolderById(folderNumber(item->fullcode()), store.rootFolder()->subfolders))
            target = found;
    }

    if (isFolder(draggedTopic)) {
        const BookmarkFolderPtr moving = folderOfTopic(store, draggedTopic);
        if (!moving)
            return false;
        const qint64 count = target->subfolders.size();
        const qint64 position = childIndex < 0 ? count : std::min<qint64>(childIndex, count);
        const BookmarkManager::Result error = store.moveFolder(moving->folderId, position, target->folderId);
        if (!error)
            return true;
        if (*error == BookmarkManager::Error::nameAlreadyExists)
            folderExistsInDestinationAlert(alerts, window, moving->name, {});
        return false;
    }

    if (target == store.rootFolder())
        return false; // bookmarks live in folders only
    const TopicPtr parent = draggedTopic->parent();
    const qint64 source = parent ? folderNumber(parent->code()) : -1;
    if (source < 0)
        return false;
    const BookmarkManager::Result error = store.moveBookmark(draggedTopic->fullcode(), source, target->folderId, childIndex);
    if (!error)
        return true;
    if (*error == BookmarkManager::Error::bookmarkAlreadyExists)
        showAlert(alerts, window, QStringLiteral("Unable to move the bookmark, it already exists on the destination folder."),
                  QStringLiteral("Bookmark Already Exists"), {QStringLiteral("Continue")}, AlertStyle::critical);
    return false;
}

} // namespace BookmarkDragAndDrop

} // namespace quillmark
