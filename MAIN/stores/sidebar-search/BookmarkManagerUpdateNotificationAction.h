#pragma once

#include <QMetaType>
#include <QStringList>

#include <optional>

namespace quillmark {

// What a bookmark change did: the object of every "BookmarkManagerUpdateNotification".
struct BookmarkManagerUpdateNotificationAction {
    enum class Kind {
        moveBookmark, // oldParentFolderId, newParentFolderId
        removeBookmark, // folderId
        addBookmark, // folderId
        addBookmarkToNewFolder, // folderId
        updateFlattenMode, // folderId, oldMode, newMode
        removeFolder, // folderId
        newWithRename, // folderId
        updateName,
        updateColor,
        edit,
        new_,
        moveFolder,
    };

    Kind kind = Kind::edit;
    qint64 folderId = -1;
    qint64 oldParentFolderId = -1;
    qint64 newParentFolderId = -1;
    bool oldMode = false;
    bool newMode = false;

    static BookmarkManagerUpdateNotificationAction withFolder(Kind kind, qint64 folderId);
    static BookmarkManagerUpdateNotificationAction moveBookmark(qint64 oldParentFolderId, qint64 newParentFolderId);
    static BookmarkManagerUpdateNotificationAction plain(Kind kind);

    // The folders (decimal ids) whose pages show something else after this change: both
    // folders of a moved bookmark, the folder of an added or removed one.
    QStringList affectedFolderIds() const;
    // The folder whose name goes into editing: one just made for a bookmark or for a name.
    std::optional<qint64> folderAwaitingName() const;

    bool operator==(const BookmarkManagerUpdateNotificationAction &other) const = default;
};

} // namespace quillmark

Q_DECLARE_METATYPE(quillmark::BookmarkManagerUpdateNotificationAction)
