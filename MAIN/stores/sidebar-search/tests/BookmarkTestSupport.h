#pragma once

#include "MAIN/model/BookmarkTree.h"
#include "MAIN/services/NotificationCenter.h"
#include "MAIN/services/tests/RecordingAlertPresenter.h"
#include "MAIN/stores/sidebar-search/BookmarkManager.h"

#include <QMenu>
#include <QTemporaryDir>

#include <memory>

namespace quillmark {

// A folder as "id:name:colour{codes}[subfolders]", the parts left out when empty.
inline QString describeFolder(const BookmarkFolderPtr &folder)
{
    QString text = QStringLiteral("%1:%2:%3").arg(folder->folderId).arg(folder->name, BookmarkFolder::title(folder->color));
    if (!folder->fullcodes.isEmpty())
        text += u'{' + folder->fullcodes.join(u',') + u'}';
    if (!folder->subfolders.isEmpty()) {
        QStringList inner;
        for (const BookmarkFolderPtr &sub : folder->subfolders)
            inner << describeFolder(sub);
        text += u'[' + inner.join(u' ') + u']';
    }
    return text;
}

// The store's top-level folders, described.
inline QString describeTopLevel(const BookmarkManager &store)
{
    QStringList parts;
    for (const BookmarkFolderPtr &sub : store.rootFolder()->subfolders)
        parts << describeFolder(sub);
    return parts.join(u' ');
}

// A small table of contents, a store of folders over it and the Bookmarks outline's
// tree of topics as the sidebar shows it (copies, parents linked).
struct BookmarkFixture {
    using Color = BookmarkFolder::Color;

    static TopicPtr topic(const QString &name, const QString &code, const std::optional<QString> &anchor = std::nullopt,
                          const TopicList &subtopics = {}, TopicType type = TopicType::view)
    {
        auto made = std::make_shared<Topic>();
        made->setType(type);
        made->setName(name);
        made->setCode(code);
        made->setAnchor(anchor);
        made->setSubtopics(subtopics);
        return made;
    }

    static BookmarkFolderPtr folder(qint64 id, const QString &name, Color color, const QStringList &codes = {},
                                    const QList<BookmarkFolderPtr> &subfolders = {})
    {
        auto made = std::make_shared<BookmarkFolder>(id, name, color, codes);
        made->subfolders = subfolders;
        return made;
    }

    static TopicList deepCopy(const TopicList &topics)
    {
        TopicList copies;
        for (const TopicPtr &original : topics) {
            TopicPtr copy = original->copy();
            copy->setSubtopics(deepCopy(original->subtopics()));
            copy->setParent(nullptr);
            copies.append(copy);
        }
        return copies;
    }

    // The table: Text (with its entry Text/init-1) and Image. The store's top level:
    // 1 Apple (red; Text and Text/init-1; holding 3 Core with Image) and 2 Beta (blue; Text).
    BookmarkFixture() : store(std::make_unique<BookmarkManager>(dir.path(), notifications, alerts))
    {
        toc = {topic("Text", "Text", std::nullopt, {topic("init(_:)", "Text", QString("init-1"))}), topic("Image", "Image")};
        linkParents(toc);
        store->rootFolder()->subfolders = {
            folder(1, "Apple", Color::red, {"Text", "Text/init-1"}, {folder(3, "Core", Color::red, {"Image"})}),
            folder(2, "Beta", Color::blue, {"Text"}),
        };
        rebuild();
    }

    void rebuild()
    {
        tree = deepCopy(bookmarkTopicTree(store->rootFolder()->subfolders, toc));
        linkParents(tree);
    }

    // A row of the outline by its path of names from the top, e.g. {"Apple", "Text", "init(_:)"}.
    TopicPtr row(const QStringList &path) const
    {
        const TopicList *level = &tree;
        TopicPtr found;
        for (const QString &name : path) {
            found = nullptr;
            for (const TopicPtr &candidate : *level) {
                if (candidate->name() == name) {
                    found = candidate;
                    break;
                }
            }
            if (!found)
                return nullptr;
            level = &found->subtopics();
        }
        return found;
    }

    QTemporaryDir dir;
    NotificationCenter notifications;
    RecordingAlertPresenter alerts;
    std::unique_ptr<BookmarkManager> store;
    TopicList toc;
    TopicList tree;
};

// Titles in order: "-" for a separator, "*" after a ticked item, a submenu in brackets.
inline QString describeMenu(const QMenu *menu)
{
    QStringList items;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator()) {
            items << "-";
            continue;
        }
        QString item = action->text() + (action->isChecked() ? "*" : "");
        if (action->menu())
            item += " [" + describeMenu(action->menu()) + "]";
        items << item;
    }
    return items.join(", ");
}

} // namespace quillmark
