#pragma once

#include "MAIN/model/TopicIndex.h"
#include "MAIN/model/TopicTree.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

namespace quillmark {

// Walks over trees of bookmark folders. A folder is reached through a pointer-like FolderPtr
// (std::shared_ptr<BookmarkFolder>, a raw pointer...) and has folderId (integer), name
// (text), fullcodes (list of texts) and subfolders (list of FolderPtr), as data members or
// as accessors of those names.
namespace bookmarktree {

template <class FolderPtr>
qint64 folderId(const FolderPtr &folder)
{
    if constexpr (requires { folder->folderId(); })
        return folder->folderId();
    else
        return folder->folderId;
}

template <class FolderPtr>
QString folderName(const FolderPtr &folder)
{
    if constexpr (requires { folder->name(); })
        return folder->name();
    else
        return folder->name;
}

template <class FolderPtr>
QStringList fullcodes(const FolderPtr &folder)
{
    if constexpr (requires { folder->fullcodes(); })
        return folder->fullcodes();
    else
        return folder->fullcodes;
}

template <class FolderPtr>
const QList<FolderPtr> &subfolders(const FolderPtr &folder)
{
    if constexpr (requires { folder->subfolders(); })
        return folder->subfolders();
    else
        return folder->subfolders;
}

} // namespace bookmarktree

// The folder with that id, depth first, a folder before its subfolders; none when absent.
template <class FolderPtr>
FolderPtr findFolderById(qint64 id, const QList<FolderPtr> &folders)
{
    for (const FolderPtr &folder : folders) {
        if (bookmarktree::folderId(folder) == id)
            return folder;
        if (FolderPtr found = findFolderById(id, bookmarktree::subfolders(folder)))
            return found;
    }
    return FolderPtr();
}

// The folder that holds the folder with that id among its direct subfolders; none for a
// root folder or an unknown id.
template <class FolderPtr>
FolderPtr findParentFolder(qint64 id, const QList<FolderPtr> &folders)
{
    for (const FolderPtr &folder : folders) {
        for (const FolderPtr &child : bookmarktree::subfolders(folder)) {
            if (bookmarktree::folderId(child) == id)
                return folder;
        }
        if (FolderPtr found = findParentFolder(id, bookmarktree::subfolders(folder)))
            return found;
    }
    return FolderPtr();
}

// Every id of the trees, a folder before its subfolders.
template <class FolderPtr>
QList<qint64> allFolderIds(const QList<FolderPtr> &folders)
{
    QList<qint64> ids;
    for (const FolderPtr &folder : folders) {
        ids.append(bookmarktree::folderId(folder));
        ids += allFolderIds(bookmarktree::subfolders(folder));
    }
    return ids;
}

// The sidebar's bookmark outline: one topic of kind bookmark per folder (its code is the
// folder's id), holding the topics of its subfolders, then the topics of its full codes
// found in the table of contents (the table's own objects; codes not found are skipped).
template <class FolderPtr>
TopicList bookmarkTopicTree(const QList<FolderPtr> &folders, const TopicIndex &tableOfContents)
{
    TopicList nodes;
    for (const FolderPtr &folder : folders) {
        TopicList children = bookmarkTopicTree(bookmarktree::subfolders(folder), tableOfContents);
        for (const QString &fullcode : bookmarktree::fullcodes(folder)) {
            const std::optional<CodeAndAnchor> key = readFullcode(fullcode);
            if (!key)
                continue;
            if (TopicPtr found = tableOfContents.find(key->code, key->anchor))
                children.append(found);
        }
        nodes.append(std::make_shared<Topic>(TopicType::bookmark, bookmarktree::folderName(folder), children, QString(),
                                             QString::number(bookmarktree::folderId(folder)), std::nullopt, false, false, nullptr,
                                             std::nullopt, nullptr, PlatformVersions(), true, true));
    }
    return nodes;
}

// Each bookmark is looked up in an index of the table of contents made once, so the time
// grows with the number of bookmarks plus the number of topics, not with their product.
template <class FolderPtr>
TopicList bookmarkTopicTree(const QList<FolderPtr> &folders, const TopicList &tableOfContents)
{
    return bookmarkTopicTree(folders, TopicIndex(tableOfContents));
}

// The folder of a node of the bookmark tree: the one whose id is the node's code read as a
// decimal integer (-1 when it is none), searched in the given roots (the bookmark store's).
template <class FolderPtr>
FolderPtr bookmarkFolder(const Topic &node, const QList<FolderPtr> &rootFolders)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    bool ok = decimal.match(node.code()).hasMatch();
    qint64 id = ok ? node.code().toLongLong(&ok) : -1;
    if (!ok)
        id = -1;
    return findFolderById(id, rootFolders);
}

} // namespace quillmark
