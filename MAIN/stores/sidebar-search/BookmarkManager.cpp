#include "MAIN/stores/sidebar-search/BookmarkManager.h"

#include "MAIN/model/BookmarkTree.h"
#include "MAIN/services/NotificationCenter.h"
#include "MAIN/services/UserFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <cstdio>

namespace quillmark {

namespace {

const QString untitledFolderName = QStringLiteral("untitled folder");

void logNoFolder() { std::puts("Unable to determine Bookmarks file path!"); }

bool holdsName(const QList<BookmarkFolderPtr> &folders, const QString &name, const BookmarkFolder *except = nullptr)
{
    return std::any_of(folders.cbegin(), folders.cend(),
                       [&](const BookmarkFolderPtr &folder) { return folder.get() != except && folder->name == name; });
}

QString uniqueUntitledName(const QList<BookmarkFolderPtr> &siblings)
{
    QString name = untitledFolderName;
    for (int counter = 1; holdsName(siblings, name); ++counter)
        name = untitledFolderName + u' ' + QString::number(counter);
    return name;
}

qsizetype indexOfFolder(const QList<BookmarkFolderPtr> &folders, qint64 folderId)
{
    for (qsizetype i = 0; i < folders.size(); ++i) {
        if (folders.at(i)->folderId == folderId)
            return i;
    }
    return -1;
}

struct Decoded {
    QList<BookmarkFolderPtr> folders;
    QString problem;
};

Decoded decode(const QByteArray &data)
{
    Decoded result;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        result.problem = parseError.errorString();
        return result;
    }
    if (!document.isArray()) {
        result.problem = QStringLiteral("it holds no list of folders");
        return result;
    }
    for (const QJsonValue &value : document.array()) {
        QString error;
        BookmarkFolderPtr folder = BookmarkFolder::fromJson(value, &error);
        if (!folder) {
            result.problem = error;
            result.folders.clear();
            return result;
        }
        result.folders.append(std::move(folder));
    }
    return result;
}

} // namespace

BookmarkFolderPtr BookmarkManager::seedRootFolder()
{
    return std::make_shared<BookmarkFolder>(0, QStringLiteral("Bookmarks"), BookmarkFolder::Color::gray, QStringList());
}

BookmarkManager::BookmarkManager(const std::optional<QString> &folder, NotificationCenter &notifications, AlertPresenter &alerts)
    : m_folder(folder), m_notifications(notifications), m_alerts(alerts), m_rootFolders({seedRootFolder()})
{
    const std::optional<QString> path = filePath();
    if (!path) {
        logNoFolder();
        return;
    }
    const UserFile::Contents contents = UserFile::read(*path);
    if (contents.status == UserFile::Status::missing)
        return;
    QString problem = contents.error;
    if (contents.status == UserFile::Status::ok) {
        Decoded decoded = decode(contents.data);
        if (!decoded.folders.isEmpty()) {
            m_rootFolders = decoded.folders;
            return;
        }
        // An empty list holds nothing to keep: the seed takes its place at the next change.
        if (decoded.problem.isEmpty())
            return;
        problem = decoded.problem;
    }
    // The user's folders stay on disk for them to recover; the next change writes a fresh file.
    if (UserFile::keepAside(*path, problem, QStringLiteral("an empty Bookmarks folder"), m_alerts).isEmpty())
        m_readOnly = true;
}

std::optional<QString> BookmarkManager::filePath() const
{
    if (!m_folder)
        return std::nullopt;
    return *m_folder + u'/' + QString::fromLatin1(fileName);
}

std::optional<QString> BookmarkManager::saveBookmarks()
{
    const std::optional<QString> path = filePath();
    if (!path) {
        logNoFolder();
        return QStringLiteral("there is no folder to keep them in");
    }
    if (m_readOnly)
        return QStringLiteral("the unreadable %1 could not be set aside").arg(QString::fromLatin1(fileName));
    QByteArray text = "[\n";
    for (qsizetype i = 0; i < m_rootFolders.size(); ++i)
        text += "  " + m_rootFolders.at(i)->toJsonText(1) + (i + 1 < m_rootFolders.size() ? ",\n" : "\n");
    text += "]\n";
    QString error;
    if (!UserFile::writeTellingOnce(*path, text, QStringLiteral("your bookmarks"), m_alerts, &error))
        return error;
    return std::nullopt;
}

std::optional<QString> BookmarkManager::loadBookmarks()
{
    const std::optional<QString> path = filePath();
    if (!path) {
        logNoFolder();
        return std::nullopt;
    }
    const UserFile::Contents contents = UserFile::read(*path);
    if (contents.status == UserFile::Status::missing)
        return QStringLiteral("there is no file");
    if (contents.status == UserFile::Status::unreadable)
        return contents.error;
    Decoded decoded = decode(contents.data);
    if (decoded.folders.isEmpty())
        return decoded.problem.isEmpty() ? QStringLiteral("it holds no folder") : decoded.problem;
    m_rootFolders = decoded.folders;
    return std::nullopt;
}

qint64 BookmarkManager::nextFolderId() const
{
    const QList<qint64> ids = allFolderIds(m_rootFolders);
    qint64 id = 0;
    while (ids.contains(id))
        ++id;
    return id;
}

void BookmarkManager::spreadTopLevelColors()
{
    for (const BookmarkFolderPtr &topLevel : std::as_const(rootFolder()->subfolders)) {
        for (const BookmarkFolderPtr &below : std::as_const(topLevel->subfolders))
            below->setColorRecursively(topLevel->color);
    }
}

void BookmarkManager::collectFolders(QList<BookmarkFolderPtr> &found, const QList<BookmarkFolderPtr> &folders, const QString &fullcode)
{
    for (const BookmarkFolderPtr &folder : folders) {
        if (folder->fullcodes.contains(fullcode))
            found.append(folder);
        collectFolders(found, folder->subfolders, fullcode);
    }
}

QList<BookmarkFolderPtr> BookmarkManager::foldersContaining(const QString &fullcode) const
{
    QList<BookmarkFolderPtr> found;
    collectFolders(found, rootFolder()->subfolders, fullcode);
    return found;
}

BookmarkFolderPtr BookmarkManager::folderWithId(qint64 folderId) const { return findFolder(folderId); }

BookmarkFolderPtr BookmarkManager::topLevelFolderOf(qint64 folderId) const
{
    for (const BookmarkFolderPtr &topLevel : rootFolder()->subfolders) {
        if (topLevel->folderId == folderId || findFolderById(folderId, topLevel->subfolders))
            return topLevel;
    }
    return nullptr;
}

BookmarkFolderPtr BookmarkManager::findFolder(qint64 folderId) const { return findFolderById(folderId, m_rootFolders); }

BookmarkFolderPtr BookmarkManager::findParent(qint64 folderId) const { return findParentFolder(folderId, m_rootFolders); }

BookmarkManager::Result BookmarkManager::commit(const BookmarkManagerUpdateNotificationAction &action)
{
    // The change holds in memory either way, so the windows show it; the next change writes
    // it again.
    const std::optional<QString> reason = saveBookmarks();
    m_lastSaveError = reason.value_or(QString());
    m_notifications.post(QString::fromLatin1(updateNotification), QVariant::fromValue(action));
    if (reason)
        return Error::notSaved;
    return std::nullopt;
}

BookmarkManager::Result BookmarkManager::moveFolder(qint64 folderId, qint64 toIndex, qint64 parentId)
{
    if (folderId == parentId)
        return Error::cannotMoveToItself;
    const BookmarkFolderPtr oldParent = findParent(folderId);
    if (!oldParent)
        return Error::parentNotFound;
    const qsizetype from = indexOfFolder(oldParent->subfolders, folderId);
    if (from < 0)
        return Error::folderIdNotFound;
    const BookmarkFolderPtr moving = oldParent->subfolders.at(from);

    if (oldParent->folderId == parentId) {
        const qint64 to = from < toIndex ? toIndex - 1 : toIndex;
        if (to == from)
            return std::nullopt;
        const qsizetype count = oldParent->subfolders.size();
        if (to < 0 || to >= count)
            return Error::indexOutOfBounds;
        oldParent->subfolders.move(from, qsizetype(to));
    } else {
        const BookmarkFolderPtr newParent = findFolder(parentId);
        if (!newParent)
            return Error::folderIdNotFound;
        if (findFolderById(parentId, moving->subfolders))
            return Error::cannotMoveToDescendant;
        if (holdsName(newParent->subfolders, moving->name))
            return Error::nameAlreadyExists;
        const qsizetype at = qsizetype(std::clamp<qint64>(toIndex, 0, newParent->subfolders.size()));
        newParent->subfolders.insert(at, moving);
        oldParent->subfolders.removeAt(from);
    }
    spreadTopLevelColors();
    return commit(BookmarkManagerUpdateNotificationAction::plain(BookmarkManagerUpdateNotificationAction::Kind::moveFolder));
}

BookmarkManager::Result BookmarkManager::moveBookmark(const QString &fullcode, qint64 fromFolderId, qint64 toFolderId, qint64 index)
{
    const BookmarkFolderPtr source = findFolder(fromFolderId);
    const BookmarkFolderPtr destination = findFolder(toFolderId);
    if (!source || !destination)
        return Error::parentNotFound;
    const qsizetype from = source->fullcodes.indexOf(fullcode);
    if (from < 0)
        return Error::fullcodeNotFound;

    qint64 position = index - destination->subfolders.size();
    if (position < 0)
        position = destination->fullcodes.size();
    position = std::min<qint64>(position, destination->fullcodes.size());

    if (source == destination) {
        const qint64 to = from < position ? position - 1 : position;
        source->fullcodes.move(from, qsizetype(to));
    } else {
        if (destination->fullcodes.contains(fullcode))
            return Error::bookmarkAlreadyExists;
        source->fullcodes.removeAt(from);
        destination->fullcodes.insert(qsizetype(position), fullcode);
    }
    return commit(BookmarkManagerUpdateNotificationAction::moveBookmark(fromFolderId, toFolderId));
}

BookmarkManager::Result BookmarkManager::renameFolder(const QString &name, qint64 folderId)
{
    const BookmarkFolderPtr folder = findFolder(folderId);
    if (!folder)
        return Error::folderIdNotFound;
    const BookmarkFolderPtr parent = findParent(folderId);
    if (!parent)
        return Error::parentNotFound;
    if (holdsName(parent->subfolders, name, folder.get()))
        return Error::nameAlreadyExists;
    folder->name = name;
    return commit(BookmarkManagerUpdateNotificationAction::plain(BookmarkManagerUpdateNotificationAction::Kind::updateName));
}

BookmarkManager::Result BookmarkManager::setColor(BookmarkFolder::Color color, qint64 folderId)
{
    const BookmarkFolderPtr folder = findFolder(folderId);
    if (!folder)
        return Error::folderIdNotFound;
    folder->setColorRecursively(color);
    return commit(BookmarkManagerUpdateNotificationAction::plain(BookmarkManagerUpdateNotificationAction::Kind::updateColor));
}

BookmarkManager::Result BookmarkManager::removeFolder(qint64 folderId)
{
    const BookmarkFolderPtr parent = findParent(folderId);
    if (!parent)
        return Error::parentNotFound;
    const qsizetype at = indexOfFolder(parent->subfolders, folderId);
    if (at < 0)
        return Error::folderIdNotFound;
    parent->subfolders.removeAt(at);
    return commit(
        BookmarkManagerUpdateNotificationAction::withFolder(BookmarkManagerUpdateNotificationAction::Kind::removeFolder, folderId));
}

BookmarkManager::Result BookmarkManager::removeBookmark(const QString &fullcode, qint64 folderId)
{
    const BookmarkFolderPtr folder = findFolder(folderId);
    if (!folder)
        return Error::folderIdNotFound;
    const qsizetype at = folder->fullcodes.indexOf(fullcode);
    if (at < 0)
        return Error::fullcodeNotFound;
    folder->fullcodes.removeAt(at);
    return commit(
        BookmarkManagerUpdateNotificationAction::withFolder(BookmarkManagerUpdateNotificationAction::Kind::removeBookmark, folderId));
}

BookmarkManager::Result BookmarkManager::toggleBookmark(const QString &fullcode, qint64 folderId)
{
    const BookmarkFolderPtr folder = findFolder(folderId);
    if (!folder)
        return Error::folderIdNotFound;
    const qsizetype at = folder->fullcodes.indexOf(fullcode);
    if (at >= 0)
        folder->fullcodes.removeAt(at);
    else
        folder->fullcodes.append(fullcode);
    return commit(
        BookmarkManagerUpdateNotificationAction::withFolder(BookmarkManagerUpdateNotificationAction::Kind::addBookmark, folderId));
}

BookmarkManager::Result BookmarkManager::addBookmarkToNewFolder(const QString &fullcode, qint64 folderId)
{
    const BookmarkFolderPtr folder = findFolder(folderId);
    if (!folder)
        return Error::folderIdNotFound;
    if (folder->fullcodes.contains(fullcode))
        return Error::fullcodeAlreadyExists;
    folder->fullcodes.append(fullcode);
    return commit(BookmarkManagerUpdateNotificationAction::withFolder(BookmarkManagerUpdateNotificationAction::Kind::addBookmarkToNewFolder,
                                                                      folderId));
}

BookmarkManager::Result BookmarkManager::addFolder(const BookmarkFolderPtr &folder, qint64 parentId, bool rename)
{
    const BookmarkFolderPtr parent = findFolder(parentId);
    if (!parent)
        return Error::folderIdNotFound;
    if (holdsName(parent->subfolders, folder->name))
        return Error::nameAlreadyExists;
    parent->subfolders.append(folder);
    using Kind = BookmarkManagerUpdateNotificationAction::Kind;
    return commit(rename ? BookmarkManagerUpdateNotificationAction::withFolder(Kind::newWithRename, folder->folderId)
                         : BookmarkManagerUpdateNotificationAction::plain(Kind::new_));
}

BookmarkManager::Result BookmarkManager::newBookmarkFolder(qint64 parentId, bool topLevel, bool rename, qint64 *newId)
{
    auto folder = std::make_shared<BookmarkFolder>(nextFolderId(), untitledFolderName, BookmarkFolder::Color::gray, QStringList());
    BookmarkFolderPtr parent = topLevel ? nullptr : findFolder(parentId);
    if (parent) {
        folder->color = parent->color;
    } else {
        parent = rootFolder();
        folder->color = BookmarkFolder::Color::red;
        for (BookmarkFolder::Color color : BookmarkFolder::allColors()) {
            const bool used = std::any_of(parent->subfolders.cbegin(), parent->subfolders.cend(),
                                          [color](const BookmarkFolderPtr &sibling) { return sibling->color == color; });
            if (!used) {
                folder->color = color;
                break;
            }
        }
    }
    folder->name = uniqueUntitledName(parent->subfolders);
    if (Result error = addFolder(folder, parent->folderId, rename))
        return error;
    if (newId)
        *newId = folder->folderId;
    return std::nullopt;
}

} // namespace quillmark
