#include "MAIN/windows/sidebar-search-ui/BookmarkMenus.h"
#include "MAIN/stores/sidebar-search/tests/BookmarkTestSupport.h"

#include "MAIN/services/tests/RecordingAlertPresenter.h"
#include "testsupport/QtPrinters.h"

#include <QMenu>
#include <gtest/gtest.h>

namespace quillmark {

namespace {

QAction *findAction(const QMenu *menu, const QString &title)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == title)
            return action;
        if (action->menu()) {
            if (QAction *found = findAction(action->menu(), title))
                return found;
        }
    }
    return nullptr;
}

// A row clicked and the menu it gets.
struct MenuCase {
    const char *what;
    TopicPtr clicked;
    QString menu;
};

// Records which command ran with what.
struct Recorder {
    QStringList calls;

    BookmarkMenus::TocActions tocActions()
    {
        BookmarkMenus::TocActions actions;
        actions.openInNewTab = [this](const TopicPtr &t) { calls << "openInNewTab " + t->fullcode(); };
        actions.toggleBookmark = [this](const TopicPtr &t, qint64 id) { calls << QString("toggle %1 %2").arg(t->fullcode()).arg(id); };
        actions.addToNewBookmarkFolder = [this](qint64 id, const TopicPtr &t) {
            calls << QString("newFolder %1 %2").arg(id).arg(t->fullcode());
        };
        actions.expandChildren = [this](const TopicPtr &t) { calls << "expand " + t->name(); };
        actions.collapseChildren = [this](const TopicPtr &t) { calls << "collapse " + t->name(); };
        actions.expandAll = [this] { calls << "expandAll"; };
        actions.collapseAll = [this] { calls << "collapseAll"; };
        return actions;
    }

    BookmarkMenus::BookmarkActions bookmarkActions()
    {
        BookmarkMenus::BookmarkActions actions;
        actions.renameBookmark = [this] { calls << "rename"; };
        actions.changeColor = [this](const BookmarkFolderPtr &f, BookmarkFolder::Color c) {
            calls << QString("color %1 %2").arg(f->name).arg(BookmarkFolder::rawValue(c));
        };
        actions.newBookmarkFolder = [this](const BookmarkFolderPtr &f) { calls << "new " + (f ? f->name : "top"); };
        actions.deleteBookmarkFolder = [this](const BookmarkFolderPtr &f) { calls << "removeFolder " + f->name; };
        actions.deleteBookmarks = [this](const TopicPtr &t) { calls << "removeBookmarks " + t->fullcode(); };
        actions.expandChildren = [this](const TopicPtr &t) { calls << "expand " + t->name(); };
        actions.collapseChildren = [this](const TopicPtr &t) { calls << "collapse " + t->name(); };
        actions.expandAll = [this] { calls << "expandAll"; };
        actions.collapseAll = [this] { calls << "collapseAll"; };
        return actions;
    }
};

} // namespace

TEST(SidebarMenus, BookmarksMenuPerRowKind)
{
    BookmarkFixture f;
    f.store->rootFolder()->subfolders.append(BookmarkFixture::folder(4, "Orphan", BookmarkFolder::Color::gray));
    f.rebuild();
    const TopicPtr orphan = f.row({"Orphan"});
    f.store->rootFolder()->subfolders.removeLast(); // the row outlives its folder

    const QString colours = "Red*, Green, Blue, Orange, Yellow, Brown, Pink, Purple, Gray, Indigo";
    const QList<MenuCase> cases = {
        {"empty space", nullptr, "Expand All, Collapse All, -, New Bookmark Folder..."},
        {"top-level folder", f.row({"Apple"}),
         "Rename, Color [" + colours + "], -, Remove Folder..., -, Create Subfolder..., -, Expand Children, Collapse Children"},
        {"subfolder", f.row({"Apple", "Core"}), "Rename, Remove Folder..., -, Create Subfolder..., -, Expand Children, Collapse Children"},
        {"bookmark with anchor", f.row({"Apple", "init(_:)"}), "Remove Bookmark"},
        {"bookmark of a page", f.row({"Apple", "Text"}), "Remove Bookmarks"},
        {"entry beneath a page", f.row({"Apple", "Text", "init(_:)"}), "Remove Bookmark"},
        {"folder gone from the store", orphan, "Remove Bookmarks, -, Expand Children, Collapse Children"},
    };
    Recorder recorder;
    for (const MenuCase &c : cases) {
        QMenu menu;
        BookmarkMenus::fillBookmarksContextMenu(&menu, c.clicked, *f.store, false, recorder.bookmarkActions());
        EXPECT_EQ(describeMenu(&menu), c.menu) << c.what;
    }
}

TEST(SidebarMenus, BookmarksMenuItemsActOnTheClickedRow)
{
    BookmarkFixture f;
    Recorder recorder;
    QMenu menu;
    BookmarkMenus::fillBookmarksContextMenu(&menu, f.row({"Apple"}), *f.store, false, recorder.bookmarkActions());
    for (const char *title : {"Rename", "Blue", "Remove Folder...", "Create Subfolder...", "Expand Children"})
        findAction(&menu, title)->trigger();
    EXPECT_EQ(recorder.calls, QStringList({"rename", "color Apple 3", "removeFolder Apple", "new Apple", "expand Apple"}));
    EXPECT_EQ(findAction(&menu, "Blue")->objectName(), "changeColor:");
    EXPECT_EQ(findAction(&menu, "Blue")->data().toInt(), 3);
}

TEST(SidebarMenus, TocMenuPerRowKind)
{
    BookmarkFixture f;
    Recorder recorder;
    const TopicPtr page = f.toc.at(0);
    const TopicPtr entry = page->subtopics().at(0);
    const QList<MenuCase> cases = {
        {"below the rows", nullptr, "Expand All, Collapse All"},
        {"page", page, "Expand Children, Collapse Children"},
        {"entry filed in Apple", entry,
         "Open in New Tab, -, Add to Folder [Apple* [Apple*, -, Core [Core, -, -, New Bookmark Folder...], -, "
         "New Bookmark Folder...], Beta [Beta, -, -, New Bookmark Folder...], -, New Bookmark Folder...]"},
    };
    for (const MenuCase &c : cases) {
        QMenu menu;
        BookmarkMenus::fillTocContextMenu(&menu, c.clicked, *f.store, false, recorder.tocActions());
        EXPECT_EQ(describeMenu(&menu), c.menu) << c.what;
    }

    QMenu menu;
    BookmarkMenus::fillTocContextMenu(&menu, entry, *f.store, false, recorder.tocActions());
    findAction(&menu, "Open in New Tab")->trigger();
    findAction(findAction(&menu, "Core")->menu(), "Core")->trigger();
    const QMenu *coreMenu = findAction(&menu, "Core")->menu();
    coreMenu->actions().last()->trigger(); // a new folder inside Core
    menu.actions().last()->menu()->actions().last()->trigger(); // a new top-level folder
    EXPECT_EQ(recorder.calls,
              QStringList({"openInNewTab Text/init-1", "toggle Text/init-1 3", "newFolder 3 Text/init-1", "newFolder 0 Text/init-1"}));
}

} // namespace quillmark
