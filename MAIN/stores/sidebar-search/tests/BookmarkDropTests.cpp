#include "MAIN/stores/sidebar-search/BookmarkDragAndDrop.h"
#include "MAIN/stores/sidebar-search/tests/BookmarkTestSupport.h"

#include "MAIN/services/tests/RecordingAlertPresenter.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

namespace quillmark {

TEST(BookmarkDrop, DragTypeNamesTheProgram)
{
    EXPECT_EQ(BookmarkDragAndDrop::bookmarkDragType(), "org.quillmark.Quillmark.BookmarkDragData");
    EXPECT_EQ(BookmarkDragAndDrop::folderNumber("12"), 12);
    EXPECT_EQ(BookmarkDragAndDrop::folderNumber(""), -1);
    EXPECT_EQ(BookmarkDragAndDrop::folderNumber("Text"), -1);
    EXPECT_EQ(BookmarkDragAndDrop::folderNumber("1 2"), -1);
}

TEST(BookmarkDrop, ValidationRules)
{
    BookmarkFixture f;
    struct Case {
        const char *what;
        QStringList dragged; // path of the dragged row; empty: nothing remembered
        QStringList item; // path of the proposed row; empty: the top level
        int index;
        bool move;
        QStringList landsIn; // path of the row the drop goes to (when it differs)
        int landsAt;
    };
    const QList<Case> cases = {
        {"folder onto itself", {"Apple"}, {"Apple"}, -1, false, {}, 0},
        {"folder onto its subfolder", {"Apple"}, {"Apple", "Core"}, -1, false, {}, 0},
        {"folder among its subfolder's rows", {"Apple"}, {"Apple", "Core"}, 0, false, {}, 0},
        {"folder onto another folder", {"Apple", "Core"}, {"Beta"}, -1, true, {}, 0},
        {"folder among another folder's bookmarks", {"Apple", "Core"}, {"Apple"}, 2, true, {"Apple"}, 1},
        {"folder among the subfolders", {"Apple", "Core"}, {"Apple"}, 0, true, {}, 0},
        {"folder to the top level", {"Apple", "Core"}, {}, 0, true, {}, 0},
        {"onto the top level itself", {"Apple", "Core"}, {}, -1, false, {}, 0},
        {"bookmark among the subfolders", {"Beta", "Text"}, {"Apple"}, 0, true, {"Apple"}, 1},
        {"bookmark among the bookmarks", {"Beta", "Text"}, {"Apple"}, 2, true, {}, 0},
        {"onto a bookmark", {"Beta", "Text"}, {"Apple", "Text"}, -1, false, {}, 0},
        {"bookmark at the top level (refused later)", {"Beta", "Text"}, {}, 1, true, {}, 0},
        {"nothing remembered among the subfolders", {}, {"Apple"}, 0, true, {"Apple"}, 1},
        // Among the rows beneath a bookmark: into the bookmark's folder.
        {"folder among a bookmark's rows", {"Apple", "Core"}, {"Beta", "Text"}, 0, true, {"Beta"}, 0},
        {"bookmark among a bookmark's rows", {"Apple", "Core", "Image"}, {"Apple", "Text"}, 0, true, {"Apple"}, 2},
        {"folder among the rows of its own bookmark", {"Apple"}, {"Apple", "Text"}, 0, false, {}, 0},
    };
    for (const Case &c : cases) {
        const TopicPtr dragged = c.dragged.isEmpty() ? nullptr : f.row(c.dragged);
        const TopicPtr item = c.item.isEmpty() ? nullptr : f.row(c.item);
        ASSERT_TRUE(c.dragged.isEmpty() || dragged) << c.what;
        ASSERT_TRUE(c.item.isEmpty() || item) << c.what;
        const auto result = BookmarkDragAndDrop::validateDrop(*f.store, dragged, item, c.index);
        EXPECT_EQ(result.move, c.move) << c.what;
        if (!c.move)
            continue;
        EXPECT_EQ(result.redirected, !c.landsIn.isEmpty()) << c.what;
        if (!c.landsIn.isEmpty()) {
            EXPECT_EQ(result.item, f.row(c.landsIn)) << c.what;
            EXPECT_EQ(result.childIndex, c.landsAt) << c.what;
        } else {
            EXPECT_EQ(result.item, item) << c.what;
            EXPECT_EQ(result.childIndex, c.index) << c.what;
        }
    }
}

TEST(BookmarkDrop, AcceptingDrops)
{
    struct Case {
        const char *what;
        QStringList dragged;
        QStringList item;
        int index;
        bool accepted;
        QString tree;
        QString alert; // message text of the alert shown, if any
    };
    const QString unchanged = "1:Apple:Red{Text,Text/init-1}[3:Core:Red{Image}] 2:Beta:Blue{Text}";
    const QList<Case> cases = {
        {"folder into another folder",
         {"Apple", "Core"},
         {"Beta"},
         -1,
         true,
         "1:Apple:Red{Text,Text/init-1} 2:Beta:Blue{Text}[3:Core:Blue{Image}]",
         {}},
        {"folder to the top", {"Apple", "Core"}, {}, 0, true, "3:Core:Red{Image} 1:Apple:Red{Text,Text/init-1} 2:Beta:Blue{Text}", {}},
        {"folder one place down", {"Apple"}, {}, 2, true, "2:Beta:Blue{Text} 1:Apple:Red{Text,Text/init-1}[3:Core:Red{Image}]", {}},
        {"folder index clamped",
         {"Apple", "Core"},
         {"Beta"},
         7,
         true,
         "1:Apple:Red{Text,Text/init-1} 2:Beta:Blue{Text}[3:Core:Blue{Image}]",
         {}},
        {"bookmark onto a folder",
         {"Apple", "Core", "Image"},
         {"Beta"},
         -1,
         true,
         "1:Apple:Red{Text,Text/init-1}[3:Core:Red] 2:Beta:Blue{Text,Image}",
         {}},
        {"bookmark onto its own folder goes last",
         {"Apple", "Text"},
         {"Apple"},
         -1,
         true,
         "1:Apple:Red{Text/init-1,Text}[3:Core:Red{Image}] 2:Beta:Blue{Text}",
         {}},
        {"bookmark already there", {"Beta", "Text"}, {"Apple"}, -1, false, unchanged, "Bookmark Already Exists"},
        {"bookmark at the top level", {"Beta", "Text"}, {}, 2, false, unchanged, {}},
        {"row beneath a bookmark", {"Apple", "Text", "init(_:)"}, {"Beta"}, -1, false, unchanged, {}},
        {"nothing remembered", {}, {"Beta"}, -1, false, unchanged, {}},
    };
    for (const Case &c : cases) {
        BookmarkFixture f;
        RecordingAlertPresenter &alerts = f.alerts;
        const TopicPtr dragged = c.dragged.isEmpty() ? nullptr : f.row(c.dragged);
        const TopicPtr item = c.item.isEmpty() ? nullptr : f.row(c.item);
        EXPECT_EQ(BookmarkDragAndDrop::acceptDrop(*f.store, f.alerts, dragged, item, c.index, nullptr), c.accepted) << c.what;
        EXPECT_EQ(describeTopLevel(*f.store), c.tree) << c.what;
        if (c.alert.isEmpty()) {
            EXPECT_TRUE(alerts.requests.isEmpty()) << c.what;
        } else {
            ASSERT_EQ(alerts.requests.size(), 1) << c.what;
            EXPECT_EQ(alerts.requests.first().messageText, c.alert) << c.what;
            EXPECT_EQ(alerts.requests.first().buttonTitles, QStringList({"Continue"})) << c.what;
            EXPECT_EQ(alerts.requests.first().style, AlertStyle::critical) << c.what;
        }
    }
}

TEST(BookmarkDrop, FolderNameClashIsToldNamingTheMovedFolder)
{
    BookmarkFixture f;
    f.store->folderWithId(3)->name = "Beta";
    f.rebuild();
    RecordingAlertPresenter &alerts = f.alerts;
    EXPECT_FALSE(BookmarkDragAndDrop::acceptDrop(*f.store, f.alerts, f.row({"Apple", "Beta"}), nullptr, 0, nullptr));
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().messageText, "Already Exists");
    EXPECT_EQ(alerts.requests.first().informativeText, "A folder named 'Beta' already exists in the destination folder.");
}

TEST(BookmarkDrop, FolderDroppedAmongABookmarksRowsLandsInThatFolder)
{
    // Proposed between the entries shown beneath the bookmark Text of Beta.
    BookmarkFixture f;
    const auto drop = BookmarkDragAndDrop::validateDrop(*f.store, f.row({"Apple", "Core"}), f.row({"Beta", "Text"}), 1);
    ASSERT_TRUE(drop.move);
    ASSERT_TRUE(BookmarkDragAndDrop::acceptDrop(*f.store, f.alerts, f.row({"Apple", "Core"}), drop.item, drop.childIndex, nullptr));
    EXPECT_EQ(describeTopLevel(*f.store), "1:Apple:Red{Text,Text/init-1} 2:Beta:Blue{Text}[3:Core:Blue{Image}]");
}

} // namespace quillmark
