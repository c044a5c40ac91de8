#include "MAIN/stores/sidebar-search/BookmarkManager.h"
#include "MAIN/stores/sidebar-search/tests/BookmarkTestSupport.h"

#include "MAIN/services/NotificationCenter.h"
#include "MAIN/services/tests/RecordingAlertPresenter.h"
#include "testsupport/QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace quillmark {

namespace {

using Color = BookmarkFolder::Color;
using Error = BookmarkManager::Error;
using Action = BookmarkManagerUpdateNotificationAction;
using Kind = Action::Kind;

BookmarkFolderPtr folder(qint64 id, const QString &name, Color color, const QStringList &codes = {},
                         const QList<BookmarkFolderPtr> &subfolders = {})
{
    auto made = std::make_shared<BookmarkFolder>(id, name, color, codes);
    made->subfolders = subfolders;
    return made;
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Records the bookmark notifications posted on a centre while it lives.
struct ActionRecorder {
    explicit ActionRecorder(NotificationCenter &notifications)
        : token(notifications.observe(QString::fromLatin1(BookmarkManager::updateNotification),
                                      [this](const Notification &notification) { actions << notification.object.value<Action>(); }))
    {
    }
    QList<Action> actions;
    NotificationToken token;
};

class BookmarkStoreTest : public testing::Test {
protected:
    QString path() const { return m_dir.path() + "/bookmark-folders.json"; }

    // Top level: 1 Apple (red, codes a and b, holding 3 Core with c) and 2 Beta (blue, d).
    std::unique_ptr<BookmarkManager> sampleStore()
    {
        auto store = std::make_unique<BookmarkManager>(m_dir.path(), m_notifications, m_alerts);
        store->rootFolder()->subfolders = {
            folder(1, "Apple", Color::red, {"a", "b"}, {folder(3, "Core", Color::red, {"c"})}),
            folder(2, "Beta", Color::blue, {"d"}),
        };
        return store;
    }

    QTemporaryDir m_dir;
    NotificationCenter m_notifications;
    RecordingAlertPresenter m_alerts;
};

} // namespace

TEST(BookmarkFolder, ColoursAndRawValues)
{
    const QList<Color> all = BookmarkFolder::allColors();
    ASSERT_EQ(all.size(), 10);
    EXPECT_EQ(all.first(), Color::red);
    EXPECT_EQ(all.last(), Color::indigo);
    for (int i = 0; i < all.size(); ++i)
        EXPECT_EQ(BookmarkFolder::rawValue(all.at(i)), i + 1);
    EXPECT_EQ(BookmarkFolder::colorFromRawValue(9), Color::gray);
    EXPECT_EQ(BookmarkFolder::colorFromRawValue(10), Color::indigo);
    EXPECT_FALSE(BookmarkFolder::colorFromRawValue(0));
    EXPECT_FALSE(BookmarkFolder::colorFromRawValue(11));
    EXPECT_EQ(BookmarkFolder::title(Color::purple), "Purple");
    EXPECT_EQ(BookmarkFolder::systemColor(Color::indigo), SystemColor::indigo);
}

TEST(BookmarkFolder, JsonRoundTripKeepsEveryLevelInOrder)
{
    const BookmarkFolderPtr tree = folder(0, "Bookmarks", Color::gray, {},
                                          {folder(4, "Views", Color::green, {"Text/init-1", "Text"},
                                                  {folder(7, "Deep", Color::green, {"b", "a"}, {folder(9, "Deeper", Color::green)})}),
                                           folder(2, "", Color::indigo)});
    const QJsonDocument parsed = QJsonDocument::fromJson(tree->toJsonText());
    ASSERT_TRUE(parsed.isObject());
    EXPECT_EQ(parsed.object(), tree->toJson());
    const BookmarkFolderPtr back = BookmarkFolder::fromJson(parsed.object());
    ASSERT_TRUE(back);
    EXPECT_EQ(describeFolder(back), describeFolder(tree));

    // Members in their fixed order, an empty list written as such, slashes escaped.
    const QByteArray text = folder(5, "a/b", Color::red, {"x/y"})->toJsonText();
    const qsizetype id = text.indexOf("\"folder_id\""), name = text.indexOf("\"name\""), color = text.indexOf("\"color\""),
                    codes = text.indexOf("\"fullcodes\""), subs = text.indexOf("\"subfolders\"");
    EXPECT_TRUE(id < name && name < color && color < codes && codes < subs) << text.constData();
    EXPECT_TRUE(text.contains("\"a\\/b\"")) << text.constData();
    EXPECT_EQ(QJsonDocument::fromJson(text).object().value("subfolders").toArray().size(), 0);
    EXPECT_EQ(QJsonDocument::fromJson(text).object().value("name").toString(), "a/b");
}

TEST(BookmarkFolder, ReadingRefusesIncompleteOrWrongObjects)
{
    const QJsonObject good{{"folder_id", 3}, {"name", "N"}, {"color", 2}, {"fullcodes", QJsonArray{"x"}}, {"subfolders", QJsonArray()},
                           {"extra", true}};
    ASSERT_TRUE(BookmarkFolder::fromJson(good));

    struct Case {
        const char *what;
        std::function<void(QJsonObject &)> spoil;
    };
    const QList<Case> cases = {
        {"no folder_id", [](QJsonObject &o) { o.remove("folder_id"); }},
        {"no name", [](QJsonObject &o) { o.remove("name"); }},
        {"no color", [](QJsonObject &o) { o.remove("color"); }},
        {"no fullcodes", [](QJsonObject &o) { o.remove("fullcodes"); }},
        {"no subfolders", [](QJsonObject &o) { o.remove("subfolders"); }},
        {"colour 0", [](QJsonObject &o) { o["color"] = 0; }},
        {"colour 11", [](QJsonObject &o) { o["color"] = 11; }},
        {"fractional id", [](QJsonObject &o) { o["folder_id"] = 1.5; }},
        {"id as text", [](QJsonObject &o) { o["folder_id"] = "3"; }},
        {"name as number", [](QJsonObject &o) { o["name"] = 4; }},
        {"code as number", [](QJsonObject &o) { o["fullcodes"] = QJsonArray{1}; }},
        {"bad subfolder",
         [good](QJsonObject &o) {
             QJsonObject child = good;
             child["color"] = 12;
             o["subfolders"] = QJsonArray{child};
         }},
    };
    for (const Case &c : cases) {
        QJsonObject spoilt = good;
        c.spoil(spoilt);
        QString error;
        EXPECT_FALSE(BookmarkFolder::fromJson(spoilt, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
}

TEST_F(BookmarkStoreTest, MissingFileGivesTheSeedAndWritesNothing)
{
    BookmarkManager store(m_dir.path(), m_notifications, m_alerts);
    ASSERT_EQ(store.rootFolders().size(), 1);
    EXPECT_EQ(describeFolder(store.rootFolder()), "0:Bookmarks:Gray");
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(BookmarkStoreTest, ChangesAreWrittenAndReadBack)
{
    {
        std::unique_ptr<BookmarkManager> store = sampleStore();
        ASSERT_FALSE(store->toggleBookmark("e/anchor", 2));
    }
    BookmarkManager again(m_dir.path(), m_notifications, m_alerts);
    EXPECT_EQ(describeTopLevel(again), "1:Apple:Red{a,b}[3:Core:Red{c}] 2:Beta:Blue{d,e/anchor}");
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList({"bookmark-folders.json"}));
    EXPECT_FALSE(again.loadBookmarks());
}

TEST_F(BookmarkStoreTest, UnreadableFileIsKeptAsideAndNeverOverwritten)
{
    const QList<QByteArray> unreadable = {
        "{not json",
        R"([{"folder_id":0,"name":"Bookmarks","color":0,"fullcodes":[],"subfolders":[]}])",
        R"({"folder_id":0})",
    };
    for (const QByteArray &bytes : unreadable) {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        writeBytes(path(), bytes);
        m_alerts.requests.clear();
        BookmarkManager store(m_dir.path(), m_notifications, m_alerts);
        EXPECT_EQ(describeFolder(store.rootFolder()), "0:Bookmarks:Gray") << bytes.constData();
        QCoreApplication::processEvents();
        ASSERT_EQ(m_alerts.requests.size(), 1) << bytes.constData();
        EXPECT_EQ(m_alerts.requests.first().messageText, "Unreadable File");
        EXPECT_EQ(contentsOf(path() + ".unreadable"), bytes);

        // The next change writes a fresh file beside the kept one, and nobody is told again.
        ASSERT_FALSE(store.newBookmarkFolder(0, true, false));
        QCoreApplication::processEvents();
        EXPECT_EQ(m_alerts.requests.size(), 1);
        EXPECT_EQ(contentsOf(path() + ".unreadable"), bytes);
        EXPECT_EQ(BookmarkManager(m_dir.path(), m_notifications, m_alerts).rootFolder()->subfolders.size(), 1);
    }
}

TEST_F(BookmarkStoreTest, EmptyFolderListLoadsAsTheSeed)
{
    writeBytes(path(), "[]");
    BookmarkManager store(m_dir.path(), m_notifications, m_alerts);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_alerts.requests.isEmpty());
    EXPECT_EQ(describeFolder(store.rootFolder()), "0:Bookmarks:Gray");
    EXPECT_TRUE(store.loadBookmarks().has_value()); // a later load keeps what the store holds
    EXPECT_EQ(store.rootFolders().size(), 1);
    EXPECT_FALSE(store.newBookmarkFolder(0, true, false));
    EXPECT_EQ(describeTopLevel(store), "1:untitled folder:Red");
}

TEST_F(BookmarkStoreTest, FailedWriteKeepsAndShowsTheChangeTellsTheUserOnceAndTheNextChangeRetries)
{
    std::unique_ptr<BookmarkManager> store = sampleStore();
    ASSERT_TRUE(QDir().mkpath(path())); // a folder where the file should go
    ActionRecorder recorder(m_notifications);
    EXPECT_EQ(store->toggleBookmark("z", 1), Error::notSaved);
    EXPECT_EQ(store->toggleBookmark("y", 1), Error::notSaved);
    EXPECT_FALSE(store->lastSaveError().isEmpty());
    EXPECT_TRUE(store->folderWithId(1)->fullcodes.contains("z"));
    EXPECT_EQ(recorder.actions.size(), 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_alerts.requests.size(), 1);

    ASSERT_TRUE(QDir(path()).removeRecursively());
    EXPECT_EQ(store->toggleBookmark("x", 1), std::nullopt);
    EXPECT_TRUE(store->lastSaveError().isEmpty());
    const QStringList saved = BookmarkManager(m_dir.path(), m_notifications, m_alerts).folderWithId(1)->fullcodes;
    EXPECT_TRUE(saved.contains("z") && saved.contains("y") && saved.contains("x"));
}

// Without a folder to write in, a change holds in memory but is reported as not saved.
TEST_F(BookmarkStoreTest, WithoutAFolderAChangeIsNotSaved)
{
    testing::internal::CaptureStdout();
    BookmarkManager store(std::nullopt, m_notifications, m_alerts);
    EXPECT_TRUE(store.saveBookmarks().has_value());
    EXPECT_EQ(store.toggleBookmark("a", 0), Error::notSaved);
    EXPECT_TRUE(store.rootFolder()->fullcodes.contains("a"));
    EXPECT_FALSE(store.lastSaveError().isEmpty());
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unable to determine Bookmarks file path!"), std::string::npos);
}

TEST_F(BookmarkStoreTest, LookupsOverTheTree)
{
    std::unique_ptr<BookmarkManager> store = sampleStore();
    store->rootFolder()->subfolders.append(folder(5, "Gap", Color::gray, {"c"}));
    // Ids 0, 1, 2, 3 and 5 are taken.
    EXPECT_EQ(store->nextFolderId(), 4);
    QList<qint64> holders;
    for (const BookmarkFolderPtr &found : store->foldersContaining("c"))
        holders << found->folderId;
    EXPECT_EQ(holders, QList<qint64>({3, 5}));
    store->folderWithId(1)->fullcodes << "c";
    holders.clear();
    for (const BookmarkFolderPtr &found : store->foldersContaining("c"))
        holders << found->folderId;
    EXPECT_EQ(holders, QList<qint64>({1, 3, 5})); // a folder before its subfolders
    EXPECT_EQ(store->topLevelFolderOf(3)->folderId, 1);
    EXPECT_FALSE(store->topLevelFolderOf(0));
}

TEST_F(BookmarkStoreTest, Operations)
{
    using Op = std::function<BookmarkManager::Result(BookmarkManager &)>;
    struct Case {
        const char *what;
        Op operation;
        BookmarkManager::Result error;
        QString tree; // the top level afterwards
        std::optional<Action> posted; // none: nothing announced
    };
    const QString unchanged = "1:Apple:Red{a,b}[3:Core:Red{c}] 2:Beta:Blue{d}";
    const QList<Case> cases = {
        // Folders.
        {"folder into itself", [](auto &s) { return s.moveFolder(1, 0, 1); }, Error::cannotMoveToItself, unchanged, {}},
        {"root folder", [](auto &s) { return s.moveFolder(0, 0, 1); }, Error::parentNotFound, unchanged, {}},
        {"into its descendant", [](auto &s) { return s.moveFolder(1, 0, 3); }, Error::cannotMoveToDescendant, unchanged, {}},
        {"unknown parent", [](auto &s) { return s.moveFolder(3, 0, 42); }, Error::folderIdNotFound, unchanged, {}},
        {"own place", [](auto &s) { return s.moveFolder(1, 0, 0); }, std::nullopt, unchanged, {}},
        {"just below itself", [](auto &s) { return s.moveFolder(1, 1, 0); }, std::nullopt, unchanged, {}},
        {"one place down", [](auto &s) { return s.moveFolder(1, 2, 0); }, std::nullopt, "2:Beta:Blue{d} 1:Apple:Red{a,b}[3:Core:Red{c}]",
         Action::plain(Kind::moveFolder)},
        {"past the end of its parent", [](auto &s) { return s.moveFolder(1, 3, 0); }, Error::indexOutOfBounds, unchanged, {}},
        {"into another folder takes its colour", [](auto &s) { return s.moveFolder(3, 5, 2); }, std::nullopt,
         "1:Apple:Red{a,b} 2:Beta:Blue{d}[3:Core:Blue{c}]", Action::plain(Kind::moveFolder)},
        {"to the top keeps its colour", [](auto &s) { return s.moveFolder(3, 0, 0); }, std::nullopt,
         "3:Core:Red{c} 1:Apple:Red{a,b} 2:Beta:Blue{d}", Action::plain(Kind::moveFolder)},
        {"name taken in the destination",
         [](auto &s) {
             s.folderWithId(3)->name = "Beta";
             return s.moveFolder(3, 0, 0);
         },
         Error::nameAlreadyExists,
         "1:Apple:Red{a,b}[3:Beta:Red{c}] 2:Beta:Blue{d}",
         {}},
        {"rename", [](auto &s) { return s.renameFolder("Apricot", 1); }, std::nullopt, "1:Apricot:Red{a,b}[3:Core:Red{c}] 2:Beta:Blue{d}",
         Action::plain(Kind::updateName)},
        {"rename to its own name", [](auto &s) { return s.renameFolder("Apple", 1); }, std::nullopt, unchanged,
         Action::plain(Kind::updateName)},
        {"rename to a sibling's name", [](auto &s) { return s.renameFolder("Beta", 1); }, Error::nameAlreadyExists, unchanged, {}},
        {"rename differing in case", [](auto &s) { return s.renameFolder("beta", 1); }, std::nullopt,
         "1:beta:Red{a,b}[3:Core:Red{c}] 2:Beta:Blue{d}", Action::plain(Kind::updateName)},
        {"rename the root", [](auto &s) { return s.renameFolder("X", 0); }, Error::parentNotFound, unchanged, {}},
        {"rename unknown", [](auto &s) { return s.renameFolder("X", 9); }, Error::folderIdNotFound, unchanged, {}},
        {"colour spreads down", [](auto &s) { return s.setColor(Color::blue, 1); }, std::nullopt,
         "1:Apple:Blue{a,b}[3:Core:Blue{c}] 2:Beta:Blue{d}", Action::plain(Kind::updateColor)},
        {"colour of unknown", [](auto &s) { return s.setColor(Color::blue, 9); }, Error::folderIdNotFound, unchanged, {}},
        {"remove folder with contents", [](auto &s) { return s.removeFolder(1); }, std::nullopt, "2:Beta:Blue{d}",
         Action::withFolder(Kind::removeFolder, 1)},
        {"remove the root", [](auto &s) { return s.removeFolder(0); }, Error::parentNotFound, unchanged, {}},
        {"add folder", [](auto &s) { return s.addFolder(folder(8, "Gamma", Color::pink), 2, false); }, std::nullopt,
         "1:Apple:Red{a,b}[3:Core:Red{c}] 2:Beta:Blue{d}[8:Gamma:Pink]", Action::plain(Kind::new_)},
        {"add folder to be named", [](auto &s) { return s.addFolder(folder(8, "Gamma", Color::pink), 0, true); }, std::nullopt,
         unchanged + " 8:Gamma:Pink", Action::withFolder(Kind::newWithRename, 8)},
        {"add folder with a taken name",
         [](auto &s) { return s.addFolder(folder(8, "Core", Color::pink), 1, false); },
         Error::nameAlreadyExists,
         unchanged,
         {}},
        {"add folder to unknown",
         [](auto &s) { return s.addFolder(folder(8, "G", Color::pink), 9, false); },
         Error::folderIdNotFound,
         unchanged,
         {}},
        // Bookmarks.
        {"bookmark to another folder's end", [](auto &s) { return s.moveBookmark("a", 1, 2, -1); }, std::nullopt,
         "1:Apple:Red{b}[3:Core:Red{c}] 2:Beta:Blue{d,a}", Action::moveBookmark(1, 2)},
        {"bookmark before the first", [](auto &s) { return s.moveBookmark("c", 3, 2, 0); }, std::nullopt,
         "1:Apple:Red{a,b}[3:Core:Red] 2:Beta:Blue{c,d}", Action::moveBookmark(3, 2)},
        {"bookmark index among subfolders means the end", [](auto &s) { return s.moveBookmark("c", 3, 1, 0); }, std::nullopt,
         "1:Apple:Red{a,b,c}[3:Core:Red] 2:Beta:Blue{d}", Action::moveBookmark(3, 1)},
        {"bookmark within its folder to the end", [](auto &s) { return s.moveBookmark("a", 1, 1, 99); }, std::nullopt,
         "1:Apple:Red{b,a}[3:Core:Red{c}] 2:Beta:Blue{d}", Action::moveBookmark(1, 1)},
        {"bookmark within its folder up", [](auto &s) { return s.moveBookmark("b", 1, 1, 1); }, std::nullopt,
         "1:Apple:Red{b,a}[3:Core:Red{c}] 2:Beta:Blue{d}", Action::moveBookmark(1, 1)},
        {"bookmark already in the destination",
         [](auto &s) {
             s.folderWithId(2)->fullcodes << "a";
             return s.moveBookmark("a", 1, 2, -1);
         },
         Error::bookmarkAlreadyExists,
         "1:Apple:Red{a,b}[3:Core:Red{c}] 2:Beta:Blue{d,a}",
         {}},
        {"bookmark not in the source", [](auto &s) { return s.moveBookmark("q", 1, 2, -1); }, Error::fullcodeNotFound, unchanged, {}},
        {"bookmark from unknown", [](auto &s) { return s.moveBookmark("a", 9, 2, -1); }, Error::parentNotFound, unchanged, {}},
        {"remove bookmark", [](auto &s) { return s.removeBookmark("b", 1); }, std::nullopt, "1:Apple:Red{a}[3:Core:Red{c}] 2:Beta:Blue{d}",
         Action::withFolder(Kind::removeBookmark, 1)},
        {"remove absent bookmark", [](auto &s) { return s.removeBookmark("d", 1); }, Error::fullcodeNotFound, unchanged, {}},
        {"remove from unknown", [](auto &s) { return s.removeBookmark("d", 9); }, Error::folderIdNotFound, unchanged, {}},
        {"toggle twice",
         [](auto &s) {
             s.toggleBookmark("x", 2);
             return s.toggleBookmark("x", 2);
         },
         std::nullopt, unchanged, Action::withFolder(Kind::addBookmark, 2)},
        {"toggle off", [](auto &s) { return s.toggleBookmark("d", 2); }, std::nullopt, "1:Apple:Red{a,b}[3:Core:Red{c}] 2:Beta:Blue",
         Action::withFolder(Kind::addBookmark, 2)},
        {"add to a new folder", [](auto &s) { return s.addBookmarkToNewFolder("x", 3); }, std::nullopt,
         "1:Apple:Red{a,b}[3:Core:Red{c,x}] 2:Beta:Blue{d}", Action::withFolder(Kind::addBookmarkToNewFolder, 3)},
        {"add to a new folder twice",
         [](auto &s) { return s.addBookmarkToNewFolder("c", 3); },
         Error::fullcodeAlreadyExists,
         unchanged,
         {}},
        // New folders.
        {"new subfolder takes the parent's colour", [](auto &s) { return s.newBookmarkFolder(2, false, true); }, std::nullopt,
         "1:Apple:Red{a,b}[3:Core:Red{c}] 2:Beta:Blue{d}[4:untitled folder:Blue]", Action::withFolder(Kind::newWithRename, 4)},
        {"new top-level folder takes the first free colour", [](auto &s) { return s.newBookmarkFolder(1, true, false); }, std::nullopt,
         unchanged + " 4:untitled folder:Green", Action::plain(Kind::new_)},
        {"new folder in an unknown parent goes to the top", [](auto &s) { return s.newBookmarkFolder(77, false, false); }, std::nullopt,
         unchanged + " 4:untitled folder:Green", Action::plain(Kind::new_)},
    };
    for (const Case &c : cases) {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        std::unique_ptr<BookmarkManager> store = sampleStore();
        ActionRecorder recorder(m_notifications);
        EXPECT_EQ(c.operation(*store), c.error) << c.what;
        EXPECT_EQ(describeTopLevel(*store), c.tree) << c.what;
        if (c.posted) {
            ASSERT_FALSE(recorder.actions.isEmpty()) << c.what;
            EXPECT_EQ(recorder.actions.last(), *c.posted) << c.what;
            // Announced only after the file holds the change.
            EXPECT_EQ(describeTopLevel(BookmarkManager(m_dir.path(), m_notifications, m_alerts)), c.tree) << c.what;
        } else {
            EXPECT_TRUE(recorder.actions.isEmpty()) << c.what;
            EXPECT_FALSE(QFile::exists(path())) << c.what;
        }
    }
}

TEST_F(BookmarkStoreTest, NewTopLevelFoldersAreNumberedAndColoured)
{
    BookmarkManager store(m_dir.path(), m_notifications, m_alerts);
    qint64 ids[3] = {};
    for (qint64 &id : ids)
        ASSERT_FALSE(store.newBookmarkFolder(0, true, false, &id));
    EXPECT_EQ(ids[0], 1);
    EXPECT_EQ(ids[2], 3);
    EXPECT_EQ(describeTopLevel(store), "1:untitled folder:Red 2:untitled folder 1:Green 3:untitled folder 2:Blue");
    for (int i = 3; i < 10; ++i)
        ASSERT_FALSE(store.newBookmarkFolder(0, true, false));
    qint64 eleventh = 0;
    ASSERT_FALSE(store.newBookmarkFolder(0, true, false, &eleventh));
    EXPECT_EQ(store.folderWithId(eleventh)->color, Color::red); // every colour in use
    EXPECT_EQ(store.folderWithId(10)->color, Color::indigo);
}

} // namespace quillmark
