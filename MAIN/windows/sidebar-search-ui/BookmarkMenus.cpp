#include "MAIN/windows/sidebar-search-ui/BookmarkMenus.h"

#include "MAIN/canvas/BookmarkFolderMenu.h"
#include "MAIN/model/BookmarkTree.h"
#include "MAIN/stores/sidebar-search/BookmarkDragAndDrop.h"
#include "MAIN/stores/sidebar-search/BookmarkManager.h"

#include <QMenu>

#include <functional>

namespace quillmark {

namespace {

QAction *addItem(QMenu *menu, const QString &title, const char *command, std::function<void()> run)
{
    QAction *action = menu->addAction(title);
    action->setObjectName(QLatin1String(command));
    if (run)
        QObject::connect(action, &QAction::triggered, menu, [run = std::move(run)] { run(); });
    return action;
}

template <class... Args>
std::function<void()> bind(const std::function<void(Args...)> &function, Args... args)
{
    if (!function)
        return {};
    return [function, args...] { function(args...); };
}

// The folder a row of the Bookmarks outline stands for: its code as a folder number,
// searched in all root folders.
BookmarkFolderPtr folderOfRow(const BookmarkManager &store, const TopicPtr &row)
{
    return findFolderById(BookmarkDragAndDrop::folderNumber(row->code()), store.rootFolders());
}

} // namespace

namespace BookmarkMenus {

void fillTocContextMenu(QMenu *menu, const TopicPtr &clicked, const BookmarkManager &store, bool dark, const TocActions &actions)
{
    if (!clicked) {
        addItem(menu, QStringLiteral("Expand All"), "expandAllToc:", actions.expandAll);
        addItem(menu, QStringLiteral("Collapse All"), "collapseAllToc:", actions.collapseAll);
        return;
    }
    if (clicked->anchor()) {
        addItem(menu, QStringLiteral("Open in New Tab"), "openInNewTab:", bind(actions.openInNewTab, clicked));
        menu->addSeparator();
        QAction *folders = addItem(menu, QStringLiteral("Add to Folder"), "addToFolder", {});
        folders->setMenu(BookmarkFolderMenu::buildBookmarksMenu(store.rootFolder(), clicked, store, dark, actions.toggleBookmark,
                                                                actions.addToNewBookmarkFolder, menu));
        return;
    }
    addItem(menu, QStringLiteral("Expand Children"), "expandTocChildren:", bind(actions.expandChildren, clicked));
    addItem(menu, QStringLiteral("Collapse Children"), "collapseTocChildren:", bind(actions.collapseChildren, clicked));
}

RowKind rowKind(const TopicPtr &clicked)
{
    if (!clicked)
        return RowKind::emptySpace;
    if (clicked->type() != TopicType::bookmark)
        return RowKind::bookmark;
    return clicked->parent() ? RowKind::subfolder : RowKind::topLevelFolder;
}

void fillBookmarksContextMenu(QMenu *menu, const TopicPtr &clicked, const BookmarkManager &store, bool dark, const BookmarkActions &actions)
{
    const RowKind kind = rowKind(clicked);
    if (kind == RowKind::emptySpace) {
        addItem(menu, QStringLiteral("Expand All"), "expandAllBookmarks:", actions.expandAll);
        addItem(menu, QStringLiteral("Collapse All"), "collapseAllBookmarks:", actions.collapseAll);
        menu->addSeparator();
        addItem(menu, QStringLiteral("New Bookmark Folder..."), "newBookmarkFolder:", bind(actions.newBookmarkFolder, BookmarkFolderPtr()));
        return;
    }
    const BookmarkFolderPtr folder = folderOfRow(store, clicked);
    auto addExpandCollapse = [&] {
        addItem(menu, QStringLiteral("Expand Children"), "expandBookmarkChildren:", bind(actions.expandChildren, clicked));
        addItem(menu, QStringLiteral("Collapse Children"), "collapseBookmarkChildren:", bind(actions.collapseChildren, clicked));
    };
    if (folder && kind != RowKind::bookmark) {
        addItem(menu, QStringLiteral("Rename"), "renameBookmark:", actions.renameBookmark);
        if (kind == RowKind::topLevelFolder) {
            QAction *colors = addItem(menu, QStringLiteral("Color"), "color", {});
            auto *submenu = new QMenu(menu);
            for (BookmarkFolder::Color color : BookmarkFolder::allColors()) {
                QAction *item = addItem(submenu, BookmarkFolder::title(color), "changeColor:", bind(actions.changeColor, folder, color));
                item->setData(BookmarkFolder::rawValue(color));
                item->setIcon(BookmarkFolderMenu::colorIcon(color, dark));
                item->setCheckable(true);
                item->setChecked(folder->color == color);
            }
            colors->setMenu(submenu);
            menu->addSeparator();
        }
        addItem(menu, QStringLiteral("Remove Folder..."), "deleteBookmarkFolder:", bind(actions.deleteBookmarkFolder, folder));
        menu->addSeparator();
        addItem(menu, QStringLiteral("Create Subfolder..."), "newBookmarkFolder:", bind(actions.newBookmarkFolder, folder));
        menu->addSeparator();
        addExpandCollapse();
        return;
    }
    addItem(menu, clicked->anchor() ? QStringLiteral("Remove Bookmark") : QStringLiteral("Remove Bookmarks"),
            "deleteBookmarks:", bind(actions.deleteBookmarks, clicked));
    if (kind != RowKind::bookmark) {
        menu->addSeparator();
        addExpandCollapse();
    }
}

} // namespace BookmarkMenus

} // namespace quillmark
