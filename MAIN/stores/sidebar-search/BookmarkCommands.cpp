#include "MAIN/stores/sidebar-search/BookmarkCommands.h"

#include "MAIN/model/BookmarkTree.h"
#include "MAIN/services/Alerts.h"
#include "MAIN/stores/sidebar-search/BookmarkDragAndDrop.h"
#include "MAIN/stores/sidebar-search/BookmarkManager.h"

#include <QWidget>

#include <functional>

namespace quillmark {

namespace BookmarkCommands {

void toggleBookmark(BookmarkManager &store, const TopicPtr &topic, qint64 folderId)
{
    if (topic)
        store.toggleBookmark(topic->fullcode(), folderId);
}

void addToNewBookmarkFolder(BookmarkManager &store, qint64 parentFolderId, const TopicPtr &topic)
{
    if (!topic)
        return;
    qint64 newId = -1;
    const bool topLevel = parentFolderId == store.rootFolder()->folderId;
    if (store.newBookmarkFolder(parentFolderId, topLevel, false, &newId))
        return;
    store.addBookmarkToNewFolder(topic->fullcode(), newId);
}

void changeColor(BookmarkManager &store, const BookmarkFolderPtr &folder, BookmarkFolder::Color color)
{
    if (folder)
        store.setColor(color, folder->folderId);
}

void newBookmarkFolder(BookmarkManager &store, const BookmarkFolderPtr &folder)
{
    if (folder)
        store.newBookmarkFolder(folder->folderId, false, true);
    else
        store.newBookmarkFolder(store.rootFolder()->folderId, true, true);
}

void deleteBookmarkFolder(BookmarkManager &store, AlertPresenter &alerts, const BookmarkFolderPtr &folder, QWidget *window)
{
    if (!folder)
        return;
    const qint64 id = folder->folderId;
    if (folder->subfolders.isEmpty() && folder->fullcodes.isEmpty()) {
        store.removeFolder(id);
        return;
    }
    showAlert(alerts, window,
              QStringLiteral("All bookmarks and subfolders inside this folder will be deleted as well. Do you want to proceed?"),
              QStringLiteral("Confirmation Required"), {QStringLiteral("Delete Bookmark Folder"), QStringLiteral("Cancel")},
              AlertStyle::critical, std::nullopt, [&store, id](int response, bool) {
                  if (response == AlertResponse::firstButton)
                      store.removeFolder(id);
              });
}

void deleteBookmarks(BookmarkManager &store, const TopicPtr &topic)
{
    if (!topic)
        return;
    TopicPtr enclosing = topic;
    while (enclosing && enclosing->type() != TopicType::bookmark)
        enclosing = enclosing->parent();
    if (!enclosing)
        return;
    const BookmarkFolderPtr folder = findFolderById(BookmarkDragAndDrop::folderNumber(enclosing->code()), store.rootFolder()->subfolders);
    if (!folder)
        return;
    if (topic->anchor()) {
        store.removeBookmark(topic->fullcode(), folder->folderId);
        return;
    }
    // A page bookmarked whole goes with the entries of it that are bookmarked here; a code
    // the folder does not hold is passed over.
    QStringList codes;
    if (topic->type() != TopicType::bookmark)
        codes << topic->fullcode();
    const std::function<void(const TopicList &)> collect = [&](const TopicList &level) {
        for (const TopicPtr &below : level) {
            if (below->anchor())
                codes << below->fullcode();
            collect(below->subtopics());
        }
    };
    collect(topic->subtopics());
    for (const QString &code : std::as_const(codes)) {
        if (folder->fullcodes.contains(code))
            store.removeBookmark(code, folder->folderId);
    }
}

} // namespace BookmarkCommands

} // namespace quillmark
