#include "MAIN/canvas/BookmarkFolderMenu.h"
#include "MAIN/stores/sidebar-search/tests/BookmarkTestSupport.h"

#include <QMenu>
#include <gtest/gtest.h>

namespace quillmark {

TEST(BookmarkFolderMenu, FolderMenuTicksExactFullcodesWhereTheyAre)
{
    BookmarkFixture f;
    f.store->folderWithId(3)->fullcodes = {"Text/init-1"};
    f.store->folderWithId(1)->fullcodes = {"Text"}; // the page, not the entry
    const TopicPtr entry = f.toc.at(0)->subtopics().at(0);
    std::unique_ptr<QMenu> menu(BookmarkFolderMenu::buildBookmarksMenu(f.store->rootFolder(), entry, *f.store, false, {}, {}));
    EXPECT_EQ(describeMenu(menu.get()), "Apple [Apple, -, Core* [Core*, -, -, New Bookmark Folder...], -, New Bookmark Folder...], "
                                        "Beta [Beta, -, -, New Bookmark Folder...], -, New Bookmark Folder...");

    f.store->rootFolder()->subfolders.clear();
    menu.reset(BookmarkFolderMenu::buildBookmarksMenu(f.store->rootFolder(), entry, *f.store, false, {}, {}));
    EXPECT_EQ(describeMenu(menu.get()), "-, New Bookmark Folder...");
}

TEST(BookmarkFolderMenu, FolderNamesShowAsTheyAreWrittenNotAsMnemonics)
{
    BookmarkFixture f;
    f.store->folderWithId(1)->name = "Text & Fonts";
    const TopicPtr entry = f.toc.at(0)->subtopics().at(0);
    std::unique_ptr<QMenu> menu(BookmarkFolderMenu::buildBookmarksMenu(f.store->rootFolder(), entry, *f.store, false, {}, {}));
    const QAction *folder = menu->actions().at(0);
    EXPECT_EQ(folder->iconText(), "Text & Fonts");
    EXPECT_EQ(folder->menu()->actions().at(0)->iconText(), "Text & Fonts");
}

} // namespace quillmark
