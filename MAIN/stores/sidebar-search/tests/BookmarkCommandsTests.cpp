#include "MAIN/stores/sidebar-search/BookmarkCommands.h"
#include "MAIN/stores/sidebar-search/tests/BookmarkTestSupport.h"

#include "MAIN/services/tests/RecordingAlertPresenter.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

namespace quillmark {

TEST(BookmarkCommands, StoreWorkBehindTheItems)
{
    BookmarkFixture f;
    const TopicPtr entry = f.toc.at(0)->subtopics().at(0);

    BookmarkCommands::addToNewBookmarkFolder(*f.store, 0, entry);
    const BookmarkFolderPtr made = f.store->rootFolder()->subfolders.last();
    EXPECT_EQ(made->name, "untitled folder");
    EXPECT_EQ(made->color, BookmarkFolder::Color::green); // red and blue are taken
    EXPECT_EQ(made->fullcodes, QStringList({"Text/init-1"}));

    BookmarkCommands::addToNewBookmarkFolder(*f.store, 3, entry);
    EXPECT_EQ(f.store->folderWithId(3)->subfolders.last()->fullcodes, QStringList({"Text/init-1"}));
    EXPECT_EQ(f.store->folderWithId(3)->subfolders.last()->color, BookmarkFolder::Color::red);

    BookmarkCommands::changeColor(*f.store, f.store->folderWithId(1), BookmarkFolder::Color::blue);
    EXPECT_EQ(f.store->folderWithId(3)->color, BookmarkFolder::Color::blue);

    BookmarkCommands::toggleBookmark(*f.store, entry, 2);
    EXPECT_EQ(f.store->folderWithId(2)->fullcodes, QStringList({"Text", "Text/init-1"}));
}

TEST(BookmarkCommands, RemovingFoldersAsksWhenTheyHoldSomething)
{
    BookmarkFixture f;
    f.store->rootFolder()->subfolders.append(BookmarkFixture::folder(4, "Empty", BookmarkFolder::Color::gray));
    RecordingAlertPresenter &alerts = f.alerts;
    BookmarkCommands::deleteBookmarkFolder(*f.store, f.alerts, f.store->folderWithId(4), nullptr);
    EXPECT_FALSE(f.store->folderWithId(4));
    EXPECT_TRUE(alerts.requests.isEmpty());

    alerts.response = AlertResponse::secondButton;
    BookmarkCommands::deleteBookmarkFolder(*f.store, f.alerts, f.store->folderWithId(2), nullptr);
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().messageText, "Confirmation Required");
    EXPECT_EQ(alerts.requests.first().buttonTitles, QStringList({"Delete Bookmark Folder", "Cancel"}));
    EXPECT_TRUE(f.store->folderWithId(2));

    alerts.response = AlertResponse::firstButton;
    BookmarkCommands::deleteBookmarkFolder(*f.store, f.alerts, f.store->folderWithId(2), nullptr);
    EXPECT_FALSE(f.store->folderWithId(2));
}

TEST(BookmarkCommands, RemovingBookmarks)
{
    struct Case {
        const char *what;
        QStringList row;
        QString appleAfter;
    };
    const QList<Case> cases = {
        {"an entry", {"Apple", "init(_:)"}, "Text"},
        {"an entry beneath the page row", {"Apple", "Text", "init(_:)"}, "Text"},
        // The page bookmarked whole goes, with the entry of it that is filed here.
        {"a whole page", {"Apple", "Text"}, ""},
    };
    for (const Case &c : cases) {
        BookmarkFixture f;
        BookmarkCommands::deleteBookmarks(*f.store, f.row(c.row));
        EXPECT_EQ(f.store->folderWithId(1)->fullcodes.join(u','), c.appleAfter) << c.what;
        EXPECT_EQ(f.store->folderWithId(2)->fullcodes, QStringList({"Text"})) << c.what;
    }
}

} // namespace quillmark
