#pragma once

#include "MAIN/stores/sidebar-search/BookmarkFolder.h"
#include "MAIN/stores/sidebar-search/BookmarkManagerUpdateNotificationAction.h"

#include <QList>
#include <QString>

#include <optional>

namespace quillmark {

class AlertPresenter;
class NotificationCenter;

// The store of the user's bookmark folders, kept in "bookmark-folders.json" in the
// user data folder. The first root folder holds everything the user sees: its subfolders
// are the top-level folders. Every change is checked, made, written at once and then
// announced with "BookmarkManagerUpdateNotification" (object: a
// BookmarkManagerUpdateNotificationAction). GUI thread only.
class BookmarkManager {
public:
    enum class Error {
        cannotMoveToItself,
        cannotMoveToDescendant,
        folderIdNotFound,
        bookmarkAlreadyExists,
        nameAlreadyExists,
        fullcodeAlreadyExists,
        fullcodeNotFound,
        indexOutOfBounds,
        parentNotFound,
        // The change was made in memory and announced, but the file could not be written;
        // the user was told. The reason is in lastSaveError().
        notSaved,
    };
    using Result = std::optional<Error>;

    static constexpr const char *updateNotification = "BookmarkManagerUpdateNotification";
    static constexpr const char *fileName = "bookmark-folders.json";

    // A store of the file in folder (none: no folder; the store then lives in memory and
    // writes nothing). Starts with the seed root folder, then reads the file; a file that
    // cannot be read is set aside with ".unreadable" (the user is told once) and the seed
    // stays. When it cannot be set aside it is never written over. Its changes are announced
    // on notifications, and what the user is told goes through alerts; both outlive it.
    BookmarkManager(const std::optional<QString> &folder, NotificationCenter &notifications, AlertPresenter &alerts);

    const QList<BookmarkFolderPtr> &rootFolders() const { return m_rootFolders; }
    // The first root folder; always present.
    const BookmarkFolderPtr &rootFolder() const { return m_rootFolders.constFirst(); }
    // The seed: id 0, "Bookmarks", gray, empty.
    static BookmarkFolderPtr seedRootFolder();

    std::optional<QString> filePath() const;
    // Writes the whole tree; the reason when it could not, also when there is no folder to write it in.
    std::optional<QString> saveBookmarks();
    // Replaces the tree with the file's; the reason when the file is missing or unreadable
    // (the tree then stays as it was). No folder is no failure.
    std::optional<QString> loadBookmarks();
    const QString &lastSaveError() const { return m_lastSaveError; }

    // The smallest non-negative id that no folder uses.
    qint64 nextFolderId() const;
    // Each folder below a top-level folder takes that folder's colour.
    void spreadTopLevelColors();
    // Appends every folder of the trees, a folder before its subfolders, that holds the
    // full code (exact text).
    static void collectFolders(QList<BookmarkFolderPtr> &found, const QList<BookmarkFolderPtr> &folders, const QString &fullcode);
    // The folders below the first root folder that hold the full code, in that order.
    QList<BookmarkFolderPtr> foldersContaining(const QString &fullcode) const;
    BookmarkFolderPtr folderWithId(qint64 folderId) const;
    // The top-level folder that is the folder or holds it; none for the root or an unknown id.
    BookmarkFolderPtr topLevelFolderOf(qint64 folderId) const;

    // --- changes ------------------------------------------------------------------------------
    // toIndex counts the new parent's subfolders; within the same parent it counts the list
    // before the move, so a folder moved down ends one place before the index.
    Result moveFolder(qint64 folderId, qint64 toIndex, qint64 parentId);
    // index counts the destination's rows as the sidebar shows them: subfolders first, then
    // the bookmarks; a place before the bookmarks means the end.
    Result moveBookmark(const QString &fullcode, qint64 fromFolderId, qint64 toFolderId, qint64 index);
    Result renameFolder(const QString &name, qint64 folderId);
    Result setColor(BookmarkFolder::Color color, qint64 folderId);
    Result removeFolder(qint64 folderId);
    Result removeBookmark(const QString &fullcode, qint64 folderId);
    Result toggleBookmark(const QString &fullcode, qint64 folderId);
    Result addBookmarkToNewFolder(const QString &fullcode, qint64 folderId);
    Result addFolder(const BookmarkFolderPtr &folder, qint64 parentId, bool rename);
    // A new "untitled folder" (numbered when taken) inside the parent, in its colour, or,
    // with topLevel or an unknown parent, at the top level in the first colour no top-level
    // folder has yet. Its id goes to newId.
    Result newBookmarkFolder(qint64 parentId, bool topLevel, bool rename, qint64 *newId = nullptr);

private:
    Result commit(const BookmarkManagerUpdateNotificationAction &action);
    BookmarkFolderPtr findFolder(qint64 folderId) const;
    BookmarkFolderPtr findParent(qint64 folderId) const;

    std::optional<QString> m_folder;
    NotificationCenter &m_notifications;
    AlertPresenter &m_alerts;
    // Set when an unreadable file could not be set aside: it is then never written over.
    bool m_readOnly = false;
    QString m_lastSaveError;
    QList<BookmarkFolderPtr> m_rootFolders;
};

} // namespace quillmark
